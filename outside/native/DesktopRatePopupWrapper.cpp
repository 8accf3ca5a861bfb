/*
 * Registers the rate-popup call, whose handler writes one log line and returns a default value,
 * sharing ownership of the log.
 */
#include "outside/native/DesktopRatePopupWrapper.h"

namespace catnook::outside {

void DesktopRatePopupWrapper::Register(std::shared_ptr<DesktopEventLog> log) {
    engine::NativeBridge::RegisterStatic(
        kJavaClass, "showRatePopup", [log](const std::vector<engine::NativeValue>&) {
            log->Append({{"source", "ratepopup"}, {"call", "showRatePopup"}});
            return engine::NativeValue{};
        });
}

}  // namespace catnook::outside
