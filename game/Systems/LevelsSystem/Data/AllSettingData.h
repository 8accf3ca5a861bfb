#pragma once
// The campaign: the settings in play order.

#include <memory>
#include <vector>

#include "game/Systems/LevelsSystem/Data/SettingData.h"

namespace catnook {

struct AllSettingData {
    std::vector<std::shared_ptr<SettingData>> allSetting;

    const std::vector<std::shared_ptr<SettingData>>& AllSetting() const { return allSetting; }
};

}  // namespace catnook
