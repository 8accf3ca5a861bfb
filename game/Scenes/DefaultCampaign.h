#pragma once
// The campaign and collection the game ships with until they are read from content files:
// one setting of one level.

#include <memory>

#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"

namespace catnook {

struct DefaultCampaign {
    std::shared_ptr<AllSettingData> settings;
    std::shared_ptr<AllCollectablesData> collectables;

    static DefaultCampaign Make();
};

}  // namespace catnook
