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

}  // namespace vantorell
