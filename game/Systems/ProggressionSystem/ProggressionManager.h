#pragma once
// The player's place in the campaign: setting, level within it, levels won in total.
// (Winning and the setting change arrive with the level lifecycle; this holds the place.)

#include <memory>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"

namespace catnook {

class SLS;

class ProggressionManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "ProggressionSaves";

    struct SaveData {
        int currentSettingIndex = 0;
        int currentLevelIndex = 0;
        int currentSumLevelIndex = 0;
        CATNOOK_FIELDS(SaveData, currentSettingIndex, currentLevelIndex, currentSumLevelIndex)
    };

    void Construct(AllSettingData* allSettingData, SLS* sls);
    // Loads the record and selects the current setting and level.
    void Initialize();

    int CurrentLevelIndex() const { return saveData.currentLevelIndex; }
    int CurrentSumLevelIndex() const { return saveData.currentSumLevelIndex; }
    const std::shared_ptr<SettingData>& CurrentSetting() const { return currentSetting; }
    const std::shared_ptr<LevelData>& CurrentLevel() const { return currentLevel; }

    engine::Event<> OnLevelEnd;
    engine::Event<const SettingData&> OnSettingEnd;

    SaveData saveData;

private:
    AllSettingData* allSettingData = nullptr;
    SLS* sls = nullptr;
    std::shared_ptr<SettingData> currentSetting;
    std::shared_ptr<LevelData> currentLevel;
};

}  // namespace catnook
