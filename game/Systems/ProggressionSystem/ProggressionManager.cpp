/*
 * Keeps the player's place as indices in a stored record and resolves them to shared setting and
 * level objects. Initialize has to follow Construct and precede the other calls, because it loads
 * the record and picks the current setting they rely on. A win then advances the indices,
 * refreshes the cached objects, notifies listeners and saves. The setting index keeps growing in
 * the record and is wrapped only at lookup.
 */
#include "game/Systems/ProggressionSystem/ProggressionManager.h"

#include "engine/core/Log.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

namespace {
// Stored indices may be negative in a damaged record; selection must still land inside the list.
int Wrap(int index, int count) {
    // The remainder keeps the sign of index, so count is added before the second one: with 5
    // entries, -1 gives -1, then 4, and 7 gives 2. count must not be 0.
    return ((index % count) + count) % count;
}

std::shared_ptr<LevelData> FirstLevelOf(const std::shared_ptr<SettingData>& setting) {
    return setting && !setting->levels.empty() ? setting->levels.front() : nullptr;
}
}  // namespace

void ProggressionManager::Construct(AllSettingData* allSettingData_, SLS* sls_) {
    allSettingData = allSettingData_;
    sls = sls_;
}

void ProggressionManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
    if (!allSettingData || allSettingData->allSetting.empty()) {
        engine::Log::Error("The campaign has no settings");
        return;
    }
    currentSetting = SettingAt(saveData.currentSettingIndex);
    if (!currentSetting || currentSetting->levels.empty()) {
        engine::Log::Error("The current setting has no levels");
        return;
    }
    const auto& levels = currentSetting->levels;
    const int count = static_cast<int>(levels.size());
    const int index = Wrap(saveData.currentLevelIndex, count);
    if (index != saveData.currentLevelIndex) {
        // The setting got shorter (or the record is damaged): keep the index on the level that is
        // played, so the next win steps from there instead of past the end of the list.
        engine::Log::Format(engine::LogLevel::Warning,
                            "Stored level index {} does not fit a setting of {} levels; playing level {}",
                            saveData.currentLevelIndex, count, index);
        saveData.currentLevelIndex = index;
    }
    currentLevel = levels[static_cast<std::size_t>(index)];
}

int ProggressionManager::SettingLevelsCount() const {
    return currentSetting ? static_cast<int>(currentSetting->levels.size()) : 0;
}

std::shared_ptr<SettingData> ProggressionManager::PreviosSetting() const {
    if (!allSettingData || allSettingData->allSetting.empty()) return nullptr;
    // Index 0 is handled apart because 0 - 1 would wrap to the campaign's last setting.
    if (saveData.currentSettingIndex == 0) return allSettingData->allSetting.front();
    return SettingAt(saveData.currentSettingIndex - 1);
}

std::shared_ptr<LevelData> ProggressionManager::CurrentLevel() const {
    if (!currentSetting) return nullptr;
    const auto& levels = currentSetting->levels;
    if (saveData.currentLevelIndex >= 0 && saveData.currentLevelIndex < static_cast<int>(levels.size()))
        return levels[static_cast<std::size_t>(saveData.currentLevelIndex)];
    // An index outside the list, such as 5 in a setting of 5 levels, leads to the first level of
    // the next setting, which after the last setting is the first one again.
    return FirstLevelOf(SettingAt(saveData.currentSettingIndex + 1));
}

bool ProggressionManager::IsCurrentLevel(const std::string& sceneName) const {
    const auto level = CurrentLevel();
    return level && level->LevelScene().sceneName == sceneName;
}

void ProggressionManager::AddProggress() {
    if (!currentSetting) {
        engine::Log::Error("A level was won with no campaign loaded; progression unchanged");
        return;
    }
    const auto& levels = currentSetting->levels;
    // The end is recognised by the cached level, not by the index; a setting without levels counts
    // as finished, so a win still moves past it.
    const bool settingFinished = levels.empty() || currentLevel == levels.back();
    if (settingFinished) {
        ++saveData.currentSettingIndex;
        saveData.currentLevelIndex = 0;
        currentSetting = SettingAt(saveData.currentSettingIndex);
        currentLevel = FirstLevelOf(currentSetting);
        // The index has already moved on, so PreviosSetting gives the setting just completed:
        // finishing setting 0 makes the index 1, and the lookup returns 0.
        if (auto finished = PreviosSetting()) onSettingEnd_.Invoke(*finished);
    } else {
        ++saveData.currentLevelIndex;
        currentLevel = levels[static_cast<std::size_t>(saveData.currentLevelIndex)];
    }
    ++saveData.currentSumLevelIndex;
    onLevelEnd_.Invoke();
    // Saving comes after both events, so listeners see the new place before it is stored.
    sls->Save(kSaveKey, saveData);
}

// Callers must make sure the campaign is loaded and has at least one setting, as neither is tested
// here.
const std::shared_ptr<SettingData>& ProggressionManager::SettingAt(int index) const {
    const auto& settings = allSettingData->allSetting;
    return settings[static_cast<std::size_t>(Wrap(index, static_cast<int>(settings.size())))];
}

}  // namespace catnook
