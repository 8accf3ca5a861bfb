#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"

namespace catnook {

void LevelTimerManager::Construct(ILevelSceneController* levelController) {
    this->levelController = levelController;
}

void LevelTimerManager::Initialize() {
    initialized = true;
}

}  // namespace catnook
