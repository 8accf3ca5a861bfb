/*
 * Carries usable pacing defaults, so timings exist before any configuration is applied; later
 * overrides rewrite the plain numbers in place.
 */
#pragma once
// Section ad_config: ad pacing, in seconds.

#include <optional>
#include <vector>

#include "engine/json/Field.h"
#include "sdk/Vantorell/RemoteConfig/AdsConfiguration.h"

namespace vantorell {

struct VantorellAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::optional<std::vector<int>> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    // When absent, UpdateAdTimingSettings returns at once and the numbers above stay as
    // configured.
    std::optional<std::vector<AdsConfiguration>> additional_time_settings;
    bool test_ads = false;

    CATNOOK_FIELDS(VantorellAdsConfig, after_start, between_interstitial, between_interstitial_array,
                   after_rewarded, after_first_start, additional_time_settings, test_ads)
};

}  // namespace vantorell
