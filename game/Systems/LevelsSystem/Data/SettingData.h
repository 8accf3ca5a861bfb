#pragma once
// One setting (a themed location): its levels in play order and its collectable reward.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "game/Systems/CollectionSystem/Data/CollectableData.h"
#include "game/Systems/CollectionSystem/Data/SharedRecordAdapter.h"
#include "game/Systems/LevelsSystem/Data/LevelData.h"

namespace catnook {

struct SettingData {
    std::vector<std::shared_ptr<LevelData>> levels;
    std::string settingMainMenuIcon;  // sprite name
    std::string settingMainMenuName;
    // Read from content as {"uniqueID": "..."}; AllSettingData::LinkRewards then points it at the
    // collection's animal of that id.
    std::shared_ptr<CollectableData> collectableReward;

    CATNOOK_FIELDS(SettingData, levels, settingMainMenuIcon, settingMainMenuName, collectableReward)

    const std::vector<std::shared_ptr<LevelData>>& Levels() const { return levels; }
    const std::string& SettingMainMenuIcon() const { return settingMainMenuIcon; }
    const std::string& SettingMainMenuName() const { return settingMainMenuName; }
    const std::shared_ptr<CollectableData>& CollectableReward() const { return collectableReward; }
};

}  // namespace catnook
