#pragma once
// Ad pacing overrides; an absent value leaves the current one.

#include <optional>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellAdsTimingConfig {
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;

    CATNOOK_FIELDS(VantorellAdsTimingConfig, after_first_start, after_start, after_rewarded,
                   between_interstitial)
};

}  // namespace vantorell
