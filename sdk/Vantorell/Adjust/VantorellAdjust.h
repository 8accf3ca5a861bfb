#pragma once
// Install attribution. Until the attribution SDK is wired in, starting it and tracking events
// complete at once without effect.

#include <string>

namespace vantorell {

class VantorellAdjust {
public:
    static void Init();
    // An attribution event with one partner parameter.
    static void TrackEvent(const std::string& eventToken, const std::string& parameterKey,
                           const std::string& parameterValue);
    // A paid ad impression: revenue in the currency, with the network and its placement.
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const std::string& networkName, const std::string& placement);
};

}  // namespace vantorell
