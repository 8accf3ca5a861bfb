#pragma once
// The player's switches for music, sounds and haptics, saved under "SettingsSaves". Music and
// sounds mute or restore two exposed volumes of the game's mixer; haptics sets the haptics
// plugin's enable flag. Each change is written at once.

#include <string>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace engine {
class AudioMixer;
}

namespace catnook {

class SLS;

class SettingsManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "SettingsSaves";
    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;

    struct SaveData {
        bool musicValue = true;
        bool soundValue = true;
        bool hapticValue = true;
        CATNOOK_FIELDS(SaveData, musicValue, soundValue, hapticValue)
    };

    engine::AudioMixer* audioMixer = nullptr;
    std::string musicVolumeKey = "MusicVolume";
    std::string soundsVolumeKey = "SoundsVolume";
    SaveData saveData;
    // The in-level settings window asks the level to go back to the menu.
    engine::Sink<> OnHomeClick{onHomeClick_};

    void Construct(SLS* sls);
    // Reads the stored switches and applies them.
    void Initialize();

    void SetMusic(bool isOn);
    void SetSounds(bool isOn);
    void SetHaptic(bool isOn);
    // Flip a switch and give back its new value.
    void ChangeMusic(bool& newValue);
    void ChangeSound(bool& newValue);
    void ChangeHaptic(bool& newValue);

    bool MusicValue() const { return saveData.musicValue; }
    bool SoundsValue() const { return saveData.soundValue; }
    bool HapticValue() const { return saveData.hapticValue; }

    void HomeClick() { onHomeClick_.Invoke(); }

private:
    engine::Event<> onHomeClick_;

    void ApplyVolume(const std::string& key, bool isOn);
    void Save();

    SLS* sls = nullptr;
};

}  // namespace catnook
