#pragma once
// Opening a URL on the desktop: each request leaves a line in the desktop event log, marked
// "source": "url". In the window an http or https URL is handed to the desktop's browser
// (xdg-open, started directly with the URL as its one argument); anything else is refused, since
// the URL comes from the remote configuration.

#include <memory>
#include <string_view>

#include "outside/native/DesktopEventLog.h"

namespace catnook::outside {

class DesktopUrlOpener {
public:
    static void Install(std::shared_ptr<DesktopEventLog> log, bool launchBrowser);
    static bool IsWebUrl(std::string_view url);
};

}  // namespace catnook::outside
