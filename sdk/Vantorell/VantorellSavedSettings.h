#pragma once
// The SDK's own settings file, "/VantorellSettings.json" in the persistent data folder. The keys
// and their order are the file's format.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;

    CATNOOK_FIELDS(VantorellSavedSettings, deviceId, source, campaign, creative, tracker, externalDeviceId,
                   sourceAppId, offlineTime, level, stage, trackingPopupShown, registeredSKAD)
};

}  // namespace vantorell
