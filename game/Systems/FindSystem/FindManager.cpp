#include "game/Systems/FindSystem/FindManager.h"

namespace catnook {

void FindManager::Construct(ILevelSceneController* levelController, ICameraController* cameraController,
                            SLS* sls, AdsManager* adsManager) {
    this->levelController = levelController;
    this->cameraController = cameraController;
    this->sls = sls;
    this->adsManager = adsManager;
}

void FindManager::Initialize() {
    initialized = true;
}

}  // namespace catnook
