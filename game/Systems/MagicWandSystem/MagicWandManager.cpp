#include "game/Systems/MagicWandSystem/MagicWandManager.h"

namespace catnook {

void MagicWandManager::Construct(ILevelCanvas* levelCanvas, ICameraController* cameraController,
                                 FindManager* findManager, GameplayLevelContainer* gameplayLevelContainer,
                                 ProggressionManager* proggressionManager, AdsManager* adsManager) {
    this->levelCanvas = levelCanvas;
    this->cameraController = cameraController;
    this->findManager = findManager;
    this->gameplayLevelContainer = gameplayLevelContainer;
    this->proggressionManager = proggressionManager;
    this->adsManager = adsManager;
}

void MagicWandManager::Initialize() {
    initialized = true;
}

}  // namespace catnook
