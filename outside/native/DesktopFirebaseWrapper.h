#pragma once
// The native analytics-and-crash-report wrapper on the desktop: each call leaves one line in the
// desktop event log, marked "source": "firebase". There is no push service: the token is "".

#include <memory>

#include "outside/native/DesktopEventLog.h"

namespace catnook::outside {

class DesktopFirebaseWrapper {
public:
    static constexpr const char* kJavaClass = "com.firebase.wrapper.FirebaseJavaWrapper";

    static void Register(std::shared_ptr<DesktopEventLog> log);
};

}  // namespace catnook::outside
