#pragma once
// A campaign of two settings with two levels each, each setting rewarding its own animal, for
// tests of the player's place in it. Its levels have no layouts: these tests never play them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/Scenes/GameContent.h"
#include "support/GameHarness.h"

namespace catnook::fixtures {

inline GameContent Campaign(const std::vector<int>& levelsPerSetting) {
    GameContent content = GameContent::BuiltIn();
    content.campaign = std::make_shared<AllSettingData>();
    content.collection = std::make_shared<AllCollectablesData>();
    for (std::size_t s = 0; s < levelsPerSetting.size(); ++s) {
        auto animal = std::make_shared<CollectableData>();
        animal->uniqueID = fmt::format("animal-{}", s);
        animal->name = fmt::format("Animal {}", s);
        content.collection->data.push_back(animal);
        auto setting = std::make_shared<SettingData>();
        setting->settingMainMenuName = fmt::format("Setting {}", s);
        setting->collectableReward = animal;
        for (int l = 0; l < levelsPerSetting[s]; ++l) {
            auto level = std::make_shared<LevelData>();
            level->levelScene = SceneData{fmt::format("S{}L{}", s, l)};
            setting->levels.push_back(level);
        }
        content.campaign->allSetting.push_back(setting);
    }
    return content;
}

inline GameContent TwoByTwoCampaign() {
    return Campaign({2, 2});
}

// Boots the project scope on the content with the given stored records; no SDK, no level play.
inline testing::GameHarness::Options WithContent(
    GameContent content, std::vector<std::pair<std::string, std::string>> prefs = {}) {
    testing::GameHarness::Options options;
    options.content = std::move(content);
    options.startSdk = false;
    options.prefs = std::move(prefs);
    return options;
}

}  // namespace catnook::fixtures
