#pragma once
// The campaign: the settings in play order.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"
#include "game/Systems/CollectionSystem/Data/SharedRecordAdapter.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"

namespace catnook {

struct AllSettingData {
    std::vector<std::shared_ptr<SettingData>> allSetting;

    CATNOOK_FIELDS(AllSettingData, allSetting)

    const std::vector<std::shared_ptr<SettingData>>& AllSetting() const { return allSetting; }

    // Points each setting's reward at the collection's animal with the same uniqueID. Returns one
    // line per setting whose reward names no animal of the collection (it keeps what it had).
    std::vector<std::string> LinkRewards(const AllCollectablesData& collection);
    // What makes the campaign unplayable: no settings, a setting without levels or without a
    // reward, a level without a scene. One line per problem, empty when none.
    std::vector<std::string> Problems() const;
};

}  // namespace catnook
