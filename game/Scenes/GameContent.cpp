/*
 * Builds in memory a small content that RegisterGame can take without reading a file: one setting
 * with one level, its reward cat and one daily level.
 */
#include "game/Scenes/GameContent.h"

#include "game/Scenes/GameBoot.h"

namespace catnook {

GameContent GameContent::BuiltIn() {
    GameContent content;
    auto cat = std::make_shared<CollectableData>();
    cat->uniqueID = "meadow-cat";
    cat->icon = "meadow-cat";
    cat->name = "Meadow Cat";
    cat->description = "Naps in the tall grass and wakes for nobody.";
    auto level = std::make_shared<LevelData>();
    level->levelScene = SceneData{SceneNames::FirstLevel};
    auto setting = std::make_shared<SettingData>();
    setting->settingMainMenuName = "Meadow";
    setting->settingMainMenuIcon = "meadow";
    setting->levels.push_back(level);
    setting->collectableReward = cat;
    content.campaign = std::make_shared<AllSettingData>();
    content.campaign->allSetting.push_back(setting);
    content.collection = std::make_shared<AllCollectablesData>();
    content.collection->data.push_back(cat);
    content.hints = std::make_shared<HintRewardData>();
    auto first = LevelLayout::FirstLevel();
    // Must equal the scene name given to level above, or RegisterGame would treat the level as
    // having no layout.
    first.id = SceneNames::FirstLevel;
    auto daily = std::make_shared<DailyLevelData>();
    daily->levelScene = SceneData{SceneNames::DailyLevel};
    content.daily.push_back(daily);
    // The daily level plays the same layout under its own id. The copy has to be made before first
    // is moved from below.
    auto dailyLayout = first;
    dailyLayout.id = SceneNames::DailyLevel;
    content.dailyLevels.push_back(std::move(dailyLayout));
    content.levels.push_back(std::move(first));
    return content;
}

}  // namespace catnook
