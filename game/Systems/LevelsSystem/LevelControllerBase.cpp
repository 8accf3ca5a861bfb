/*
 * Takes a level from its end to whatever follows, through services that Take must have stored
 * first, since they are used here without a null check. A win waits, hides its screen, shows an
 * interstitial and leaves for the menu. A fail puts up the fail screen and takes input away; from
 * there the level goes on after a rewarded ad, restarts, or is left for home.
 */
#include "game/Systems/LevelsSystem/LevelControllerBase.h"

#include <utility>

#include "engine/object/Guarded.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelsSystem/LevelSceneExits.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/LevelCanvasBase.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

void LevelControllerBase::Take(const Shared& services) {
    mainMenuLoadingContext = services.mainMenuLoadingContext;
    proggressionManager = services.proggressionManager;
    localSceneManager = services.localSceneManager;
    levelLifeManager = services.levelLifeManager;
    globalCanvas = services.globalCanvas;
    cameraController = services.cameraController;
    findManager = services.findManager;
    levelCanvas_ = services.levelCanvas;
    adsManager = services.adsManager;
    settingsManager = services.settingsManager;
}

void LevelControllerBase::GiveControl(bool isCan) {
    cameraController->CanControll(isCan);
    findManager->CanControll(isCan);
}

engine::Routine<> LevelControllerBase::WinRoutine() {
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (auto* winUI = levelCanvas_->WinUI()) winUI->Hide();
    ProcessWinUIHide();
}

void LevelControllerBase::ProcessWinUIHide() {
    adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_LEVEL_END);
    // ToMenu enters the menu as the context already says, so the reason must be stored before the
    // exit is requested.
    mainMenuLoadingContext->loadFrom = WinLoadFrom();
    LevelSceneExits::ToMenu(globalCanvas, localSceneManager, mainSceneData);
}

void LevelControllerBase::ProcessFail() {
    levelCanvas_->CloseWindows();
    if (auto* failUI = levelCanvas_->FailUI()) failUI->Show();
    GiveControl(false);
}

void LevelControllerBase::ProcessFailUIWatchRvClick() {
    ShowRewarded(
        vantorell::VantorellConfig::REW_REVIVE,
        [this] {
            levelLifeManager->FullHeal();
            if (auto* failUI = levelCanvas_->FailUI()) failUI->Hide();
            GiveControl(true);
        },
        [this] {
            // Without the reward no life is restored and control stays off; the fail screen stays
            // up for another choice.
            if (auto* failUI = levelCanvas_->FailUI()) failUI->AllowChoice();
        });
}

void LevelControllerBase::ShowRewarded(const char* placement, std::function<void()> earned,
                                       std::function<void()> refused) {
    adsManager->ShowRewarded(placement, engine::Guarded(this, [earned = std::move(earned),
                                                               refused = std::move(refused)](bool rewarded) {
                                 // refused may be empty, and calling an empty std::function
                                 // throws, hence the test. earned has no such test, so callers
                                 // must pass a real function.
                                 if (rewarded)
                                     earned();
                                 else if (refused)
                                     refused();
                             }));
}

void LevelControllerBase::Restart(FailUI* screen) {
    // The life count is stored and outlives the scene, so without this the reloaded level would
    // begin with the lives already spent.
    levelLifeManager->FullHeal();
    LevelSceneExits::Reload(globalCanvas, localSceneManager);
    if (screen) screen->Hide();
}

void LevelControllerBase::ProcessHomeClick() {
    LevelSceneExits::Home(globalCanvas, mainMenuLoadingContext, localSceneManager, mainSceneData);
}

}  // namespace catnook
