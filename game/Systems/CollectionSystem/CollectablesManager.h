#pragma once
// The animals the player owns, by unique id, in the order they were granted. A setting's animal is
// granted when its last level is won; a repeat pass through the campaign grants nothing new.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "game/Systems/CollectionSystem/Data/AllCollectablesData.h"

namespace catnook {

class ProggressionManager;
class SLS;

class CollectablesManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "CollectableSaves";

    struct SaveData {
        std::vector<std::string> ownedCollectables;
        CATNOOK_FIELDS(SaveData, ownedCollectables)
    };

    void Construct(AllCollectablesData* allCollectablesData, SLS* sls,
                   ProggressionManager* proggressionManager);
    // Loads the record and starts granting at each setting's end.
    void Initialize();

    const std::vector<std::shared_ptr<CollectableData>>& AllCollectables() const;
    // The owned animals that the collection still has, in grant order. The record also keeps ids
    // the content no longer configures, so an animal that comes back in a later version is owned.
    std::vector<std::string> OwnedCollectables() const;
    // Appends the animal's id and stores the record, unless it is owned already.
    void AddOwnedCollectable(const CollectableData& collectableData);

    SaveData saveData;

private:
    void OnSettingEnd();

    AllCollectablesData* allCollectablesData = nullptr;
    SLS* sls = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    engine::Subscription settingEndSubscription;
};

}  // namespace catnook
