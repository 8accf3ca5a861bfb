/*
 * Turns the textual banner switch into a bool that may be missing, which lets the caller fall back
 * to another setting.
 */
#include "sdk/Vantorell/RemoteConfig/VantorellAdsInternals.h"

#include "sdk/Vantorell/RemoteConfig/LenientJson.h"

namespace vantorell {

std::optional<bool> VantorellAdsInternals::banner_enable() const {
    if (!banner_enabled) return std::nullopt;
    return LenientJson::ParseBool(*banner_enabled);
}

}  // namespace vantorell
