#pragma once
// What the ad-mediation SDK reports about one ad, as the event payloads need it.

#include <cstdint>
#include <string>

namespace vantorell {

struct VantorellAdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string networkPlacement;
    std::string creativeIdentifier;
    // The placement the mediation SDK reports for the ad (not the SDK's own show placement).
    std::string placement;
    double revenue = 0;
    std::string waterfallName;
    std::int64_t waterfallLatencyMillis = 0;
};

}  // namespace vantorell
