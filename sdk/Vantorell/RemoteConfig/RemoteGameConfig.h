/*
 * Values for app-open ads, filled by field name and copied whole into VantorellManager's statics;
 * the switches default to false, so the feature stays off until a configuration enables it.
 */
#pragma once
// Section game_config: app-open ad settings.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct RemoteGameConfig {
    std::string AppOpenAdUnitId;
    bool AppOpenAdsEnabled = false;
    bool AppOpenAdsOnPauseEnabled = false;
    int AppOpenAdsOnPauseDelay = 0;  // seconds
    bool AppOpenAdsAfterInterstitial = false;

    CATNOOK_FIELDS(RemoteGameConfig, AppOpenAdUnitId, AppOpenAdsEnabled, AppOpenAdsOnPauseEnabled,
                   AppOpenAdsOnPauseDelay, AppOpenAdsAfterInterstitial)
};

}  // namespace vantorell
