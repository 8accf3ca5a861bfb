#pragma once
// Countries that share one set of ad timings.

#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "sdk/Vantorell/RemoteConfig/VantorellAdsTimingConfig.h"

namespace vantorell {

struct CountryTier {
    std::vector<std::string> Countries;
    VantorellAdsTimingConfig Settings;

    CATNOOK_FIELDS(CountryTier, Countries, Settings)
};

}  // namespace vantorell
