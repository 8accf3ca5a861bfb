#include "sdk/Vantorell/Adjust/VantorellAdjust.h"

#include "engine/core/Log.h"

namespace vantorell {

void VantorellAdjust::Init() {
    engine::Log::Debug("Vantorell: attribution is not available in this build");
}

void VantorellAdjust::TrackEvent(const std::string& eventToken, const std::string& parameterKey,
                                 const std::string& parameterValue) {
    engine::Log::Format(engine::LogLevel::Debug,
                        "Vantorell: attribution event {} ({}={}) not sent: no attribution SDK", eventToken,
                        parameterKey, parameterValue);
}

void VantorellAdjust::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                                     const std::string& networkName, const std::string& placement) {
    engine::Log::Format(engine::LogLevel::Debug,
                        "Vantorell: ad revenue {} {} from {} ({}, {}) not sent: no attribution SDK", revenue,
                        currency, networkName, placement, source);
}

}  // namespace vantorell
