#include "game/Systems/LevelsSystem/GameplayLevelController.h"

namespace catnook {

void GameplayLevelController::Construct(MainMenuLoadingContext* mainMenuLoadingContext,
                                        ProggressionManager* proggressionManager,
                                        LocalSceneManager* localSceneManager,
                                        LevelLifeManager* levelLifeManager, GlobalCanvas* globalCanvas,
                                        ICameraController* cameraController, FindManager* findManager,
                                        GameplayLevelCanvas* gameplayLevelCanvas, AdsManager* adsManager,
                                        AnalyticsManager* analyticsManager, AudioManager* audioManager,
                                        SettingsManager* settingsManager) {
    this->mainMenuLoadingContext = mainMenuLoadingContext;
    this->proggressionManager = proggressionManager;
    this->localSceneManager = localSceneManager;
    this->levelLifeManager = levelLifeManager;
    this->globalCanvas = globalCanvas;
    this->cameraController = cameraController;
    this->findManager = findManager;
    this->gameplayLevelCanvas = gameplayLevelCanvas;
    this->adsManager = adsManager;
    this->analyticsManager = analyticsManager;
    this->audioManager = audioManager;
    this->settingsManager = settingsManager;
}

void GameplayLevelController::Initialize() {
    initialized = true;
}

}  // namespace catnook
