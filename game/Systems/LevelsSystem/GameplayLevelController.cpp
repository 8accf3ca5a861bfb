/*
 * Runs a campaign level from its start to its win or retry, reacting to events of the find, life,
 * settings and fail-screen objects. The same code serves replays: Replaying() is asked at the
 * points where a campaign play would report to analytics or move progression. A win is stored
 * inside one preferences batch, and the win routine starts after that batch has closed.
 */
#include "game/Systems/LevelsSystem/GameplayLevelController.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "extensions/Extensions.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"

namespace catnook {

void GameplayLevelController::Construct(MainMenuLoadingContext* mainMenuLoadingContext,
                                        ProggressionManager* proggressionManager,
                                        LocalSceneManager* localSceneManager,
                                        LevelLifeManager* levelLifeManager, GlobalCanvas* globalCanvas,
                                        ICameraController* cameraController, FindManager* findManager,
                                        GameplayLevelCanvas* gameplayLevelCanvas, AdsManager* adsManager,
                                        AnalyticsManager* analyticsManager, AudioManager* audioManager,
                                        SettingsManager* settingsManager, ReplaySession* replaySession) {
    // The arguments shared with the base class go through Take; the four kept below are the ones
    // this class holds itself.
    Take({mainMenuLoadingContext, proggressionManager, localSceneManager, levelLifeManager, globalCanvas,
          cameraController, findManager, gameplayLevelCanvas, adsManager, settingsManager});
    this->gameplayLevelCanvas = gameplayLevelCanvas;
    this->analyticsManager = analyticsManager;
    this->audioManager = audioManager;
    this->replaySession = replaySession;
}

// No session object and a session with nothing current both count as campaign play.
bool GameplayLevelController::Replaying() const {
    return replaySession && replaySession->Current();
}

MenuLoadFromType GameplayLevelController::WinLoadFrom() const {
    return Replaying() ? MenuLoadFromType::Boot : LevelControllerBase::WinLoadFrom();
}

// Needs Construct to have run, since the managers are used here without a null test. The fail
// screen alone may be absent, and its two buttons are then left unconnected.
void GameplayLevelController::Initialize() {
    initialized = true;
    subscriptions.push_back(
        levelLifeManager->OnAllLifeLost.Subscribe([this] { LevelLifeManager_OnAllLifeLost(); }));
    subscriptions.push_back(findManager->OnAllFinded.Subscribe([this] { FindManager_OnAllFinded(); }));
    if (auto* failUI = gameplayLevelCanvas->FailUI()) {
        subscriptions.push_back(failUI->OnTryAgainClick.Subscribe([this] { FailUI_OnTryAgainClick(); }));
        subscriptions.push_back(failUI->OnWatchRVClick.Subscribe([this] { FailUI_OnWatchRVClick(); }));
    }
    subscriptions.push_back(
        settingsManager->OnHomeClick.Subscribe([this] { SettingsManager_OnHomeClick(); }));

    // With no track to pick, ostAudioSource is left alone and OnDestroy has no loop to stop.
    if (auto track = extensions::Extensions::GetRandom(randomOSTAudio))
        ostAudioSource = audioManager->PlayLoopedAudio(*track);
}

void GameplayLevelController::OnDestroy() {
    // The handlers capture `this`, so they are dropped before anything else is taken down.
    subscriptions.clear();
    if (ostAudioSource) audioManager->StopLoopedAudio(ostAudioSource, 0.3f);
    ostAudioSource = nullptr;
}

void GameplayLevelController::StartLevel() {
    // Reported before the event goes out, so the start is already logged when listeners react. A
    // replay raises the event without the report.
    if (!Replaying()) analyticsManager->LevelStart();
    onStartLevel_.Invoke();
}

void GameplayLevelController::ProcessWin() {
    {
        // Progression moving on and the found points being emptied are stored together: a crash
        // between them would reopen the level just won with all but one cat found.
        engine::PrefsBatch records;
        // A replay skips this part but runs the rest, so it still gets the win screen and can
        // improve the level's best.
        if (!Replaying()) {
            // A level played out of turn (the first-level tutorial's, over a player's later place)
            // is not the level progression stands at: its win must not skip that one.
            const std::string& won = localSceneManager->CurrentScene().sceneName;
            // Must be asked before AddProggress, which changes the place it compares with.
            if (proggressionManager->IsCurrentLevel(won)) {
                analyticsManager->LevelWin();  // the level just won, before progression moves on
                proggressionManager->AddProggress();
            } else {
                engine::Log::Format(engine::LogLevel::Warning,
                                    "The level \"{}\" was won out of turn (progression stands at level {} "
                                    "of setting {}); progression unchanged",
                                    engine::Log::Value(won), proggressionManager->CurrentLevelIndex(),
                                    proggressionManager->saveData.currentSettingIndex);
            }
        }
        gameplayLevelCanvas->CloseWindows();
        if (auto* winUI = gameplayLevelCanvas->WinUI()) winUI->Show();
        GiveControl(false);
        // Raised once the win screen has been shown; LevelStopwatch answers by handing that screen
        // the time and, for a seeded replay, the seed.
        onWinLevel_.Invoke();
    }
    // Stands outside the block so that the batch has ended before the routine begins.
    StartRoutine(WinRoutine());
}

// Listeners of onFailLevel_ hear of the failure here, when the player chooses to try again, and
// after Restart has been called.
void GameplayLevelController::ProcessFailUITryAgainClick() {
    if (!Replaying()) analyticsManager->LevelFail();
    Restart(gameplayLevelCanvas->FailUI());
    onFailLevel_.Invoke();
}

}  // namespace catnook
