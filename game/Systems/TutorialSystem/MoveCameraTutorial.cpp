/*
 * Runs the pan lesson as one routine that follows the campaign camera from level to level. The
 * camera signal fills cameraController, and the routine polls that reference to learn that a level
 * has come or gone. Initialize has to load the record before StartTutorial, which tests it.
 */
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"

#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TutorialUI.h"

namespace catnook {

void MoveCameraTutorial::Construct(engine::SignalBus* signalBus, SLS* sls_, GlobalCanvas* canvas) {
    sls = sls_;
    globalCanvas = canvas;
    cameraSignal_ = signalBus->Subscribe<CameraControllerSignal>([this](const CameraControllerSignal& s) {
        // Another kind of camera casts to null, so the routine keeps waiting at step 1 in such a
        // level.
        cameraController = dynamic_cast<GameplayLevelCameraController*>(s.CameraController);
    });
}

void MoveCameraTutorial::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

void MoveCameraTutorial::MarkCompleted() {
    if (saveData.isCompleted) return;
    saveData.isCompleted = true;
    sls->Save(kSaveKey, saveData);
}

void MoveCameraTutorial::StartTutorial() {
    if (saveData.isCompleted || routine_.IsRunning()) return;
    routine_ = StartRoutine(TutorialRoutine());
}

engine::Routine<> MoveCameraTutorial::TutorialRoutine() {
    auto* pointers = globalCanvas->TutorialUI();
    // A level left before the player panned (home, a win) is watched again in the next one.
    for (;;) {
        step_ = 1;
        co_await engine::WaitUntil([this] { return static_cast<bool>(cameraController); });

        step_ = 2;
        bool moved = false;
        auto panning = cameraController->OnMove.Subscribe([&moved] { moved = true; });
        const auto gone = [this] { return !cameraController; };
        co_await engine::WaitForSeconds(kWatchTime);

        step_ = 3;
        // The pan is tested before the camera: a player who panned at second 3 and left at second
        // 4 has still finished, while one who left without panning starts over at step 1.
        if (moved) break;
        if (gone()) continue;

        step_ = 4;
        pointers->ShowMoveFinger();
        co_await engine::WaitUntil([&moved, &gone] { return moved || gone(); });
        step_ = 5;
        pointers->HideMoveFinger();
        if (moved) break;
    }
    step_ = 6;
    saveData.isCompleted = true;
    sls->Save(kSaveKey, saveData);
    step_ = 0;
}

}  // namespace catnook
