#include "game/Systems/HintSystem/LevelHintManager.h"

namespace catnook {

void LevelHintManager::Construct(HintGlobalData* hintGlobalData, FindManager* findManager,
                                 ICameraController* cameraController, ILevelCanvas* levelCanvas,
                                 AdsManager* adsManager) {
    this->hintGlobalData = hintGlobalData;
    this->findManager = findManager;
    this->cameraController = cameraController;
    this->levelCanvas = levelCanvas;
    this->adsManager = adsManager;
}

}  // namespace catnook
