#include "game/Systems/ProggressionSystem/ProggressionManager.h"

#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void ProggressionManager::Construct(AllSettingData* allSettingData_, SLS* sls_) {
    allSettingData = allSettingData_;
    sls = sls_;
}

void ProggressionManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
    const auto& settings = allSettingData->allSetting;
    if (settings.empty()) {
        engine::Log::Error("The campaign has no settings");
        return;
    }
    const int n = static_cast<int>(settings.size());
    currentSetting = settings[((saveData.currentSettingIndex % n) + n) % n];
    const auto& levels = currentSetting->levels;
    if (levels.empty()) return;
    int index = saveData.currentLevelIndex;
    if (index < 0 || index >= static_cast<int>(levels.size())) index = 0;
    currentLevel = levels[index];
}

}  // namespace catnook
