#pragma once
// One setting (a themed location): its levels in play order and its collectable reward.

#include <memory>
#include <string>
#include <vector>

#include "game/Systems/CollectionSystem/Data/CollectableData.h"
#include "game/Systems/LevelsSystem/Data/LevelData.h"

namespace catnook {

struct SettingData {
    std::vector<std::shared_ptr<LevelData>> levels;
    std::string settingMainMenuIcon;
    std::string settingMainMenuName;
    std::shared_ptr<CollectableData> collectableReward;

    const std::vector<std::shared_ptr<LevelData>>& Levels() const { return levels; }
    const std::string& SettingMainMenuName() const { return settingMainMenuName; }
    const std::shared_ptr<CollectableData>& CollectableReward() const { return collectableReward; }
};

}  // namespace catnook
