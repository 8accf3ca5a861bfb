#include "game/Systems/LevelsSystem/GameplayLevelController.h"

#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"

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
    allFindedSubscription = findManager->OnAllFinded.Subscribe([this] { ProcessAllFinded(); });
    allLifeLostSubscription = levelLifeManager->OnAllLifeLost.Subscribe([this] { ProcessAllLifeLost(); });
}

void GameplayLevelController::StartLevel() {
    OnStartLevel.Invoke();
}

void GameplayLevelController::ProcessAllFinded() {
    OnWinLevel.Invoke();
}

// Play stops under the fail screen; a revive or a retry gives it back.
void GameplayLevelController::ProcessAllLifeLost() {
    findManager->CanControll(false);
    cameraController->CanControll(false);
}

}  // namespace catnook
