/*
 * Builds a one-level campaign in memory and a collection that holds its reward cat, linked by
 * shared pointers.
 */
#include "game/Scenes/DefaultCampaign.h"

#include "game/Scenes/GameBoot.h"

namespace catnook {

DefaultCampaign DefaultCampaign::Make() {
    DefaultCampaign c;
    auto cat = std::make_shared<CollectableData>();
    cat->name = "Meadow Cat";
    cat->description = "Naps in the tall grass and wakes for nobody.";
    auto level = std::make_shared<LevelData>();
    level->levelScene = SceneData{SceneNames::FirstLevel};
    auto setting = std::make_shared<SettingData>();
    setting->settingMainMenuName = "Meadow";
    setting->levels.push_back(level);
    setting->collectableReward = cat;
    c.settings = std::make_shared<AllSettingData>();
    c.settings->allSetting.push_back(setting);
    c.collectables = std::make_shared<AllCollectablesData>();
    // This is the same object as the setting's reward, not a copy, so a change to it shows in both
    // places.
    c.collectables->allCollectables.push_back(cat);
    return c;
}

}  // namespace catnook
