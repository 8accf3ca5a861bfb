#include "game/Systems/DailyLevelSystem/DailyLevelController.h"

#include "engine/object/Guarded.h"
#include "engine/scene/SceneManager.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/LevelSceneExits.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "sdk/VantorellApp/VantorellConfig.h"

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
    // Before the find and lives services initialise: they then neither read nor write records,
    // and a tap on a cat already found costs a life.
    findManager->CanSave(false);
    findManager->CanMissclickOnCollected(true);
    levelLifeManager->CanSave(false);

    subscriptions.push_back(findManager->OnAllFinded.Subscribe([this] { ProcessWin(); }));
    subscriptions.push_back(levelLifeManager->OnAllLifeLost.Subscribe([this] { ProcessFail(); }));
    subscriptions.push_back(levelTimerManager->OnTimeEnd.Subscribe([this] { ProcessTimerFail(); }));
    subscriptions.push_back(settingsManager->OnHomeClick.Subscribe([this] { ProcessHomeClick(); }));
    if (auto* failUI = bonusLevelCanvas->FailUI()) {
        subscriptions.push_back(failUI->OnWatchRVClick.Subscribe([this] { ProcessFailUIWatchRvClick(); }));
        subscriptions.push_back(failUI->OnTryAgainClick.Subscribe([this] { ProcessFailUITryAgainClick(); }));
    }
    if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI()) {
        subscriptions.push_back(
            timeFailUI->OnWatchRVClick.Subscribe([this] { ProcessTimeFailUIWatchRvClick(); }));
        subscriptions.push_back(
            timeFailUI->OnTryAgainClick.Subscribe([this] { ProcessTimeFailUITryAgainClick(); }));
    }
}

void DailyLevelController::StartLevel() {
    onStartLevel_.Invoke();
}

void DailyLevelController::GiveControl(bool isCan) {
    cameraController->CanControll(isCan);
    findManager->CanControll(isCan);
}

void DailyLevelController::ProcessWin() {
    won = true;
    bonusLevelCanvas->CloseWindows();
    if (auto* winUI = bonusLevelCanvas->WinUI()) winUI->Show();
    GiveControl(false);
    onWinLevel_.Invoke();
    StartRoutine(WinRoutine());
}

// Real time, so the win screen keeps its 2 seconds whatever the game's time scale.
engine::Routine<> DailyLevelController::WinRoutine() {
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (auto* winUI = bonusLevelCanvas->WinUI()) winUI->Hide();
    ProcessWinUIHide();
}

void DailyLevelController::ProcessWinUIHide() {
    adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_LEVEL_END);
    mainMenuLoadingContext->loadFrom = MenuLoadFromType::WinDailyLevel;
    LevelSceneExits::ToMenu(globalCanvas, localSceneManager, mainSceneData);
}

void DailyLevelController::ProcessFail() {
    bonusLevelCanvas->CloseWindows();
    if (auto* failUI = bonusLevelCanvas->FailUI()) failUI->Show();
    GiveControl(false);
}

void DailyLevelController::ProcessFailUIWatchRvClick() {
    // With real ads the answer may come after the level is gone.
    adsManager->ShowRewarded(vantorell::VantorellConfig::REW_REVIVE,
                             engine::Guarded(this, [this](bool rewarded) {
                                 if (!rewarded) {
                                     if (auto* failUI = bonusLevelCanvas->FailUI()) failUI->AllowChoice();
                                     return;
                                 }
                                 levelLifeManager->FullHeal();
                                 if (auto* failUI = bonusLevelCanvas->FailUI()) failUI->Hide();
                                 GiveControl(true);
                             }));
}

void DailyLevelController::Restart(FailUI* screen) {
    levelLifeManager->FullHeal();
    LevelSceneExits::Reload(globalCanvas, localSceneManager);
    if (screen) screen->Hide();
}

void DailyLevelController::ProcessFailUITryAgainClick() {
    Restart(bonusLevelCanvas->FailUI());
}

void DailyLevelController::ProcessTimerFail() {
    // The countdown runs on behind the win screen; a time-out there would contradict the win.
    if (won) return;
    bonusLevelCanvas->CloseWindows();
    if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI()) timeFailUI->Show();
    GiveControl(false);
}

void DailyLevelController::ProcessTimeFailUIWatchRvClick() {
    adsManager->ShowRewarded(vantorell::VantorellConfig::REW_DAILYADDTIME,
                             engine::Guarded(this, [this](bool rewarded) {
                                 if (!rewarded) {
                                     if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI())
                                         timeFailUI->AllowChoice();
                                     return;
                                 }
                                 levelTimerManager->Revive(kExtraTime);
                                 if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI()) timeFailUI->Hide();
                                 // Out of lives too: the lives' fail screen below still waits.
                                 auto* failUI = bonusLevelCanvas->FailUI();
                                 if (!failUI || !failUI->IsShown()) GiveControl(true);
                             }));
}

void DailyLevelController::ProcessTimeFailUITryAgainClick() {
    Restart(bonusLevelCanvas->TimeFailUI());
}

void DailyLevelController::ProcessHomeClick() {
    LevelSceneExits::Home(globalCanvas, mainMenuLoadingContext, localSceneManager, mainSceneData);
}

}  // namespace catnook
