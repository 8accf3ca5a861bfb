#pragma once
// The animals the player owns, by unique id, in the order they were granted.
// (Granting at a setting's end arrives with the collection system; this holds the record.)

#include <string>
#include <vector>

#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

struct AllCollectablesData;
class LocalSceneManager;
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
                   ProggressionManager* proggressionManager, LocalSceneManager* localSceneManager);
    void Initialize();

    const std::vector<std::string>& OwnedCollectables() const { return saveData.ownedCollectables; }

    SaveData saveData;

private:
    AllCollectablesData* allCollectablesData = nullptr;
    SLS* sls = nullptr;
    ProggressionManager* proggressionManager = nullptr;
    LocalSceneManager* localSceneManager = nullptr;
};

}  // namespace catnook
