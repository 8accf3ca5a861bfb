#include "game/Systems/LifeSystem/LevelLifeManager.h"

namespace catnook {

void LevelLifeManager::Construct(ILevelSceneController* levelController, FindManager* findManager, SLS* sls) {
    this->levelController = levelController;
    this->findManager = findManager;
    this->sls = sls;
}

void LevelLifeManager::Initialize() {
    initialized = true;
}

}  // namespace catnook
