#include "game/Systems/CollectionSystem/CollectablesManager.h"

#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void CollectablesManager::Construct(AllCollectablesData* all, SLS* sls_, ProggressionManager* progression,
                                    LocalSceneManager* scenes) {
    allCollectablesData = all;
    sls = sls_;
    proggressionManager = progression;
    localSceneManager = scenes;
}

void CollectablesManager::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

}  // namespace catnook
