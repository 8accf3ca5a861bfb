#include "game/Systems/DailyLevelSystem/DailyLevelController.h"

namespace catnook {

void DailyLevelController::Construct(MainMenuLoadingContext* mainMenuLoadingContext,
                                     ProggressionManager* proggressionManager,
                                     LocalSceneManager* localSceneManager, LevelLifeManager* levelLifeManager,
                                     GlobalCanvas* globalCanvas, FindManager* findManager,
                                     ICameraController* cameraController, DailyLevelCanvas* bonusLevelCanvas,
                                     LevelTimerManager* levelTimerManager, AdsManager* adsManager,
                                     SettingsManager* settingsManager) {
    this->mainMenuLoadingContext = mainMenuLoadingContext;
    this->proggressionManager = proggressionManager;
    this->localSceneManager = localSceneManager;
    this->levelLifeManager = levelLifeManager;
    this->globalCanvas = globalCanvas;
    this->findManager = findManager;
    this->cameraController = cameraController;
    this->bonusLevelCanvas = bonusLevelCanvas;
    this->levelTimerManager = levelTimerManager;
    this->adsManager = adsManager;
    this->settingsManager = settingsManager;
}

void DailyLevelController::Initialize() {
    initialized = true;
}

}  // namespace catnook
