/*
 * Keeps the three switches in one record and carries each change to the mixer or the haptics
 * plugin. A setter updates the record, saves it and then applies the value; the Change methods go
 * through the setters, so they save and apply too.
 */
#include "game/Systems/SettingsSystem/SettingsManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void SettingsManager::Construct(SLS* sls_) {
    sls = sls_;
}

void SettingsManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
    // Applied without writing: the values came from the store, and a record that could not be
    // read stays there untouched until the player changes a switch.
    ApplyVolume(musicVolumeKey, saveData.musicValue);
    ApplyVolume(soundsVolumeKey, saveData.soundValue);
    engine::Haptics::SetEnabled(saveData.hapticValue);
}

void SettingsManager::SetMusic(bool isOn) {
    saveData.musicValue = isOn;
    // The record must be updated first, because Save writes saveData as a whole, with all three
    // switches.
    Save();
    ApplyVolume(musicVolumeKey, isOn);
}

void SettingsManager::SetSounds(bool isOn) {
    saveData.soundValue = isOn;
    Save();
    ApplyVolume(soundsVolumeKey, isOn);
}

void SettingsManager::SetHaptic(bool isOn) {
    saveData.hapticValue = isOn;
    Save();
    engine::Haptics::SetEnabled(isOn);
}

void SettingsManager::ChangeMusic(bool& newValue) {
    SetMusic(!saveData.musicValue);
    // Read back after the setter, so the caller gets the new state: true becomes false here.
    newValue = saveData.musicValue;
}

void SettingsManager::ChangeSound(bool& newValue) {
    SetSounds(!saveData.soundValue);
    newValue = saveData.soundValue;
}

void SettingsManager::ChangeHaptic(bool& newValue) {
    SetHaptic(!saveData.hapticValue);
    newValue = saveData.hapticValue;
}

void SettingsManager::ApplyVolume(const std::string& key, bool isOn) {
    // A missing mixer costs only the audible effect: the setters save before they come here, so
    // the choice is kept.
    if (!audioMixer) {
        engine::Log::Format(engine::LogLevel::Error, "SettingsManager: no audio mixer to set \"{}\" on", key);
        return;
    }
    // On sets the exposed volume to 0 dB, which leaves the level unchanged; off sets it to -80 dB.
    audioMixer->SetFloat(key, isOn ? kOnDb : kOffDb);
}

void SettingsManager::Save() {
    sls->Save(kSaveKey, saveData);
}

}  // namespace catnook
