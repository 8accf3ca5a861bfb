/*
 * Prepares and checks campaign data after it is read. LinkRewards replaces the placeholder rewards
 * with the collection's shared records, and Problems inspects the result without changing it. Both
 * gather messages that carry the index of the faulty entry and go on to the next one, so one run
 * reports them all.
 */
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"

#include <fmt/format.h>

namespace catnook {

std::vector<std::string> AllSettingData::LinkRewards(const AllCollectablesData& collection) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < allSetting.size(); ++i) {
        auto& setting = allSetting[i];
        // A missing reward is one of Problems(); only a named one can be linked.
        if (!setting || !setting->collectableReward || setting->collectableReward->uniqueID.empty()) continue;
        // This refers into the current reward, which the assignment below may free. It is read
        // only before that assignment, or in the branch that keeps the reward.
        const auto& id = setting->collectableReward->uniqueID;
        if (auto animal = collection.Find(id))
            setting->collectableReward = animal;
        else
            problems.push_back(
                fmt::format("allSetting[{}].collectableReward: no collectable has uniqueID \"{}\"", i, id));
    }
    return problems;
}

std::vector<std::string> AllSettingData::Problems() const {
    std::vector<std::string> problems;
    if (allSetting.empty()) problems.emplace_back("allSetting: the campaign has no settings");
    for (std::size_t i = 0; i < allSetting.size(); ++i) {
        const auto& setting = allSetting[i];
        if (!setting) {
            problems.push_back(fmt::format("allSetting[{}]: missing", i));
            // The checks below dereference the setting, so a null one gets this single line.
            continue;
        }
        if (setting->levels.empty()) problems.push_back(fmt::format("allSetting[{}].levels: no levels", i));
        for (std::size_t j = 0; j < setting->levels.size(); ++j) {
            // A null level and a level without a scene give the same message: for the second level
            // of the first setting it is "allSetting[0].levels[1].levelScene: not set".
            const auto& level = setting->levels[j];
            if (!level || level->levelScene.empty())
                problems.push_back(fmt::format("allSetting[{}].levels[{}].levelScene: not set", i, j));
        }
        if (!setting->collectableReward || setting->collectableReward->uniqueID.empty())
            problems.push_back(fmt::format("allSetting[{}].collectableReward: not set", i));
    }
    return problems;
}

}  // namespace catnook
