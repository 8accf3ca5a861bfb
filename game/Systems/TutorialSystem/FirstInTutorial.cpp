#include "game/Systems/TutorialSystem/FirstInTutorial.h"

#include "engine/core/Log.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"

namespace catnook {

void FirstInTutorial::Construct(engine::SignalBus* signalBus, LocalSceneManager* scenes, GlobalCanvas* canvas,
                                HintGlobalData* hints, SLS* sls_, AllSettingData* settings) {
    localSceneManager = scenes;
    globalCanvas = canvas;
    hintGlobalData = hints;
    sls = sls_;
    allSettingData = settings;
    hintSignal_ = signalBus->Subscribe<LevelHintManagerSignal>(
        [this](const LevelHintManagerSignal& s) { levelHintManager = s.LevelHintManager; });
    // Only the campaign camera is driven by the tutorial; a daily level's camera is not held.
    cameraSignal_ = signalBus->Subscribe<CameraControllerSignal>([this](const CameraControllerSignal& s) {
        cameraController = dynamic_cast<GameplayLevelCameraController*>(s.CameraController);
    });
    findSignal_ = signalBus->Subscribe<FindManagerSignal>([this](const FindManagerSignal& s) {
        findManager = s.FindManager;
        WatchForWin(s.FindManager);
    });
    canvasSignal_ = signalBus->Subscribe<GameplayLevelCanvasSignal>(
        [this](const GameplayLevelCanvasSignal& s) { gameplayLevelCanvas = s.Canvas; });
}

void FirstInTutorial::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

void FirstInTutorial::StartTutorial() {
    StartRoutine(TutorialRoutine());
}

engine::Routine<> FirstInTutorial::TutorialRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    globalCanvas->TransitionUI()->ShowTransition();
    co_await engine::WaitForSeconds(0.5f);

    const auto& settings = allSettingData->allSetting;
    if (settings.empty() || settings.front()->levels.empty()) {
        engine::Log::Error("The first-level tutorial has no first level to load");
        co_return;
    }
    tutorialLevel_ = settings.front()->levels.front()->levelScene;
    auto operation = localSceneManager->LoadSceneAsync(tutorialLevel_, engine::LoadSceneMode::Single);
    auto loaded = [operation] { return operation->isDone(); };
    co_await engine::WaitUntil(loaded);
    globalCanvas->TransitionUI()->HideTransition();
}

void FirstInTutorial::WatchForWin(FindManager* levelFindManager) {
    // A daily level, or the tutorial's level once done, is not the tutorial's to finish.
    if (tutorialLevel_.empty() || !levelFindManager ||
        localSceneManager->CurrentScene().sceneName != tutorialLevel_.sceneName)
        return;
    // Every cat found is the win (the level controller subscribed first and has won the level).
    levelWon_ = levelFindManager->OnAllFinded.Subscribe([this] { Complete(); });
}

void FirstInTutorial::Complete() {
    tutorialLevel_ = {};
    levelWon_.Reset();
    saveData.isCompleted = true;
    sls->Save(kSaveKey, saveData);
    onComplete_.Invoke();
}

}  // namespace catnook
