/*
 * Keeps the saved list of owned animal ids and extends it when the progression reports a finished
 * setting. Initialize loads the record before it subscribes, so a grant is added to the loaded
 * list instead of being overwritten by it. Construct has to come first, because Initialize uses
 * both services without a null check.
 */
#include "game/Systems/CollectionSystem/CollectablesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void CollectablesManager::Construct(AllCollectablesData* all, SLS* sls_, ProggressionManager* progression) {
    allCollectablesData = all;
    sls = sls_;
    proggressionManager = progression;
}

void CollectablesManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
    settingEndSubscription =
        proggressionManager->OnSettingEnd.Subscribe([this](const SettingData&) { OnSettingEnd(); });
}

const std::vector<std::shared_ptr<CollectableData>>& CollectablesManager::AllCollectables() const {
    static const std::vector<std::shared_ptr<CollectableData>> none;
    return allCollectablesData ? allCollectablesData->data : none;
}

void CollectablesManager::AddOwnedCollectable(const CollectableData& collectableData) {
    auto& owned = saveData.ownedCollectables;
    // Returns before the save as well as before the append, so granting an owned animal writes
    // nothing.
    if (std::find(owned.begin(), owned.end(), collectableData.uniqueID) != owned.end()) return;
    owned.push_back(collectableData.uniqueID);
    sls->Save(kSaveKey, saveData);
}

void CollectablesManager::OnSettingEnd() {
    // The finished setting is read back from the progression, which has already moved past it.
    auto setting = proggressionManager->PreviosSetting();
    // The order of the tests matters: the reward is read only once the setting is known to exist.
    if (!setting || !setting->collectableReward) {
        engine::Log::Error("A setting was finished that has no collectable reward");
        return;
    }
    AddOwnedCollectable(*setting->collectableReward);
}

std::vector<std::string> CollectablesManager::OwnedCollectables() const {
    std::vector<std::string> owned;
    // Builds a filtered copy: with a, b, c recorded and b gone from the collection, the result is
    // a, c.
    for (const auto& id : saveData.ownedCollectables)
        if (allCollectablesData && allCollectablesData->Find(id)) owned.push_back(id);
    return owned;
}

}  // namespace catnook
