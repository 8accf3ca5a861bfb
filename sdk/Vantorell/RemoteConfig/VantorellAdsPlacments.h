#pragma once
// One per-placement switch: a status other than "on" turns the placement off.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellAdsPlacments {
    std::string placement;
    std::string status;
    std::string type;

    CATNOOK_FIELDS(VantorellAdsPlacments, placement, status, type)
};

}  // namespace vantorell
