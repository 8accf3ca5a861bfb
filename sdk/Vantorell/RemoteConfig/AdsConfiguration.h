#pragma once
// One entry of the ad-timing overrides: tiers by country, then timings by campaign keyword.

#include "engine/json/Field.h"
#include "sdk/Vantorell/RemoteConfig/CountryTier.h"
#include "sdk/Vantorell/RemoteConfig/KeyedList.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsTimingConfig.h"

namespace vantorell {

struct AdsConfiguration {
    KeyedList<CountryTier> Countries;
    KeyedList<VantorellAdsTimingConfig> Campaigns;

    CATNOOK_FIELDS(AdsConfiguration, Countries, Campaigns)
};

}  // namespace vantorell
