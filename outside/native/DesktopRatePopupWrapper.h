#pragma once
// The native rate-popup wrapper on the desktop: there is no store review flow, so the request
// leaves one line in the desktop event log, marked "source": "ratepopup".

#include <memory>

#include "outside/native/DesktopEventLog.h"

namespace catnook::outside {

class DesktopRatePopupWrapper {
public:
    static constexpr const char* kJavaClass = "com.ratepopup.wrapper.RatePopupJavaWrapper";

    static void Register(std::shared_ptr<DesktopEventLog> log);
};

}  // namespace catnook::outside
