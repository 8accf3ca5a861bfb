#pragma once
// Section ad_internals: ad unit ids and the versioned banner switch.

#include <optional>
#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellAdsInternals {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    std::optional<std::string> banner_enabled;

    // "true" or "false" in any letter case; anything else (null, blank) has no value.
    std::optional<bool> banner_enable() const;

    CATNOOK_FIELDS(VantorellAdsInternals, banner_id, interstitial_id, rewarded_id, banner_enabled)
};

}  // namespace vantorell
