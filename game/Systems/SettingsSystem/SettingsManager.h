#pragma once
// The player's switches for music, sounds and haptics, saved under "SettingsSaves".
// (Applying them to the mixer and haptics arrives with the audio system.)

#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class SLS;

class SettingsManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "SettingsSaves";

    struct SaveData {
        bool musicValue = true;
        bool soundValue = true;
        bool hapticValue = true;
        CATNOOK_FIELDS(SaveData, musicValue, soundValue, hapticValue)
    };

    void Construct(SLS* sls);
    void Initialize();

    SaveData saveData;

private:
    SLS* sls = nullptr;
};

}  // namespace catnook
