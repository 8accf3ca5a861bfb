/*
 * Connects the daily level's finds, lives, countdown, settings and fail screens to what happens
 * next. Construct stores the services, Initialize subscribes to their events, and the handlers
 * then show a screen, switch the player's control or restart. The win sets a flag that the
 * time-out handler checks, so the two outcomes cannot both be shown. Handling of lost lives, going
 * home, rewarded advertisements and restarts is inherited from LevelControllerBase.
 */
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"

#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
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
    // The base receives the services its inherited handlers work with. The canvas is also kept
    // here under its own type, through which the time-out screen is reached, and the countdown is
    // kept by this class alone.
    Take({mainMenuLoadingContext, proggressionManager, localSceneManager, levelLifeManager, globalCanvas,
          cameraController, findManager, bonusLevelCanvas, adsManager, settingsManager});
    this->bonusLevelCanvas = bonusLevelCanvas;
    this->levelTimerManager = levelTimerManager;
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
    // Either fail screen may be absent from the canvas; its buttons are then simply not
    // subscribed.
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

void DailyLevelController::ProcessWin() {
    // Set before any other step, so a time-out raised while the win is being processed is already
    // ignored.
    won = true;
    // Windows already open are closed first, so the win screen does not share the display with a
    // fail screen.
    bonusLevelCanvas->CloseWindows();
    if (auto* winUI = bonusLevelCanvas->WinUI()) winUI->Show();
    GiveControl(false);
    onWinLevel_.Invoke();
    StartRoutine(WinRoutine());
}

void DailyLevelController::ProcessFailUITryAgainClick() {
    Restart(bonusLevelCanvas->FailUI());
}

// Running out of time pauses the attempt instead of ending it: control is taken away and no level
// event is raised here, so extra time can resume the same play.
void DailyLevelController::ProcessTimerFail() {
    // The countdown runs on behind the win screen; a time-out there would contradict the win.
    if (won) return;
    bonusLevelCanvas->CloseWindows();
    if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI()) timeFailUI->Show();
    GiveControl(false);
}

// The first callback pays out the reward: it adds 60 seconds, hides the time screen and may return
// control. The other leaves the screen up and lets the player choose again.
void DailyLevelController::ProcessTimeFailUIWatchRvClick() {
    ShowRewarded(
        vantorell::VantorellConfig::REW_DAILYADDTIME,
        [this] {
            // The time is added before control returns, so the player does not resume on an
            // expired countdown.
            levelTimerManager->Revive(kExtraTime);
            if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI()) timeFailUI->Hide();
            // Out of lives too: the lives' fail screen below still waits.
            auto* failUI = bonusLevelCanvas->FailUI();
            // A canvas without a lives screen has nothing left to wait for, so control returns at
            // once.
            if (!failUI || !failUI->IsShown()) GiveControl(true);
        },
        [this] {
            if (auto* timeFailUI = bonusLevelCanvas->TimeFailUI()) timeFailUI->AllowChoice();
        });
}

void DailyLevelController::ProcessTimeFailUITryAgainClick() {
    // Restart is given the screen the tap came from, here the time screen and in
    // ProcessFailUITryAgainClick the lives one.
    Restart(bonusLevelCanvas->TimeFailUI());
}

}  // namespace catnook
