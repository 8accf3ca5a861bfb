#pragma once
// One network's answer within a mediation waterfall.

#include <cstdint>
#include <string>

namespace vantorell {

struct VantorellWaterfallResponse {
    std::string networkName;
    // The load state's name as the mediation SDK names it.
    std::string loadState;
    std::int64_t latencyMillis = 0;
    // The error code's name, "" when the response has no error.
    std::string errorCode;
    std::string errorMessage;
};

}  // namespace vantorell
