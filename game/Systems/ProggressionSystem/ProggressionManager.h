#pragma once
// The player's place in the campaign: setting, level within it, levels won in total. Winning the
// last level of a setting moves into the next one; after the last setting the campaign starts
// again at the first. The only writer of "ProggressionSaves".

#include <memory>
#include <string>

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
        int currentSettingIndex = 0;   // settings finished so far; never wrapped
        int currentLevelIndex = 0;     // level to play within the current setting
        int currentSumLevelIndex = 0;  // campaign levels won in total
        CATNOOK_FIELDS(SaveData, currentSettingIndex, currentLevelIndex, currentSumLevelIndex)
    };

    void Construct(AllSettingData* allSettingData, SLS* sls);
    // Loads the record and selects the current setting and level.
    void Initialize();

    int CurrentLevelIndex() const { return saveData.currentLevelIndex; }
    int CurrentSumLevelIndex() const { return saveData.currentSumLevelIndex; }
    int SettingLevelsCount() const;
    // A level won, or a place past the campaign's first level.
    bool HasProgress() const {
        return saveData.currentSumLevelIndex > 0 || saveData.currentSettingIndex != 0 ||
               saveData.currentLevelIndex != 0;
    }
    // Whether the scene is the level the play button loads: only its win moves the place on.
    bool IsCurrentLevel(const std::string& sceneName) const;
    const std::shared_ptr<SettingData>& CurrentSetting() const { return currentSetting; }
    // The setting finished last; the first setting before any was finished.
    std::shared_ptr<SettingData> PreviosSetting() const;
    // The level the menu's play button loads.
    std::shared_ptr<LevelData> CurrentLevel() const;

    // Records a won campaign level: moves the place on, raises OnSettingEnd (when the level was the
    // last of its setting) and OnLevelEnd, then stores the record.
    void AddProggress();
    void ProcessWinLevel() { AddProggress(); }
    void ProcessFailLevel() {}

    engine::Sink<> OnLevelEnd{onLevelEnd_};
    // The argument is the setting just finished.
    engine::Sink<const SettingData&> OnSettingEnd{onSettingEnd_};

    SaveData saveData;

private:
    engine::Event<> onLevelEnd_;
    engine::Event<const SettingData&> onSettingEnd_;

    const std::shared_ptr<SettingData>& SettingAt(int index) const;

    AllSettingData* allSettingData = nullptr;
    SLS* sls = nullptr;
    std::shared_ptr<SettingData> currentSetting;
    std::shared_ptr<LevelData> currentLevel;
};

}  // namespace catnook
