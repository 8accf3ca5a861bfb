/*
 * Passes the request to a static method of the Java wrapper and reports no result.
 */
#include "kit/RatePopup/AndroidRatePopupProvider.h"

#include "engine/bridge/NativeBridge.h"

namespace kit {

void AndroidRatePopupProvider::ShowRatePopup() {
    engine::NativeBridge::CallStatic(RatePopupJavaWrapper, "showRatePopup");
}

}  // namespace kit
