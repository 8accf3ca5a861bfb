#include "game/Systems/LevelsSystem/GameplayLevelController.h"

#include "engine/object/Guarded.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/scene/SceneManager.h"
#include "extensions/Extensions.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelsSystem/LevelSceneExits.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

void GameplayLevelController::Construct(MainMenuLoadingContext* mainMenuLoadingContext,
                                        ProggressionManager* proggressionManager,
                                        LocalSceneManager* localSceneManager,
                                        LevelLifeManager* levelLifeManager, GlobalCanvas* globalCanvas,
                                        ICameraController* cameraController, FindManager* findManager,
                                        GameplayLevelCanvas* gameplayLevelCanvas, AdsManager* adsManager,
                                        AnalyticsManager* analyticsManager, AudioManager* audioManager,
                                        SettingsManager* settingsManager, ReplaySession* replaySession) {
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
    this->replaySession = replaySession;
}

bool GameplayLevelController::Replaying() const {
    return replaySession && replaySession->Current();
}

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

    if (auto track = extensions::Extensions::GetRandom(randomOSTAudio))
        ostAudioSource = audioManager->PlayLoopedAudio(*track);
}

void GameplayLevelController::OnDestroy() {
    subscriptions.clear();
    if (ostAudioSource) audioManager->StopLoopedAudio(ostAudioSource, 0.3f);
    ostAudioSource = nullptr;
}

void GameplayLevelController::StartLevel() {
    if (!Replaying()) analyticsManager->LevelStart();
    onStartLevel_.Invoke();
}

void GameplayLevelController::GiveControl(bool isCan) {
    cameraController->CanControll(isCan);
    findManager->CanControll(isCan);
}

void GameplayLevelController::ProcessWin() {
    {
        // Progression moving on and the found points being emptied are stored together: a crash
        // between them would reopen the level just won with all but one cat found.
        engine::PrefsBatch records;
        if (!Replaying()) {
            analyticsManager->LevelWin();  // the level just won, before progression moves on
            proggressionManager->AddProggress();
        }
        if (auto* winUI = gameplayLevelCanvas->WinUI()) winUI->Show();
        GiveControl(false);
        onWinLevel_.Invoke();
    }
    StartRoutine(WinRoutine());
}

// Real time, so the win screen keeps its 2 seconds whatever the game's time scale.
engine::Routine<> GameplayLevelController::WinRoutine() {
    co_await engine::WaitForSecondsRealtime(2.0f);
    if (auto* winUI = gameplayLevelCanvas->WinUI()) winUI->Hide();
    ProcessWinUIHide();
}

void GameplayLevelController::ProcessWinUIHide() {
    adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_LEVEL_END);
    mainMenuLoadingContext->loadFrom = Replaying() ? MenuLoadFromType::Boot : MenuLoadFromType::WinLevel;
    LevelSceneExits::ToMenu(globalCanvas, localSceneManager, mainSceneData);
}

void GameplayLevelController::ProcessFail() {
    if (auto* failUI = gameplayLevelCanvas->FailUI()) failUI->Show();
    GiveControl(false);
}

void GameplayLevelController::ProcessFailUIWatchRvClick() {
    // With real ads the answer may come after the level is gone.
    adsManager->ShowRewarded(vantorell::VantorellConfig::REW_REVIVE,
                             engine::Guarded(this, [this](bool rewarded) {
                                 if (!rewarded) return;
                                 levelLifeManager->FullHeal();
                                 if (auto* failUI = gameplayLevelCanvas->FailUI()) failUI->Hide();
                                 GiveControl(true);
                             }));
}

void GameplayLevelController::ProcessFailUITryAgainClick() {
    if (!Replaying()) analyticsManager->LevelFail();
    levelLifeManager->FullHeal();
    LevelSceneExits::Reload(globalCanvas, localSceneManager);
    if (auto* failUI = gameplayLevelCanvas->FailUI()) failUI->Hide();
    onFailLevel_.Invoke();
}

void GameplayLevelController::ProcessHomeClick() {
    LevelSceneExits::Home(globalCanvas, mainMenuLoadingContext, localSceneManager, mainSceneData);
}

}  // namespace catnook
