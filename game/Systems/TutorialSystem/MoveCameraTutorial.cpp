#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"

#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

void MoveCameraTutorial::Construct(engine::SignalBus* signalBus, SLS* sls_, GlobalCanvas* canvas) {
    sls = sls_;
    globalCanvas = canvas;
    cameraSignal_ = signalBus->Subscribe<CameraControllerSignal>([this](const CameraControllerSignal& s) {
        cameraController = dynamic_cast<GameplayLevelCameraController*>(s.CameraController);
    });
}

void MoveCameraTutorial::Initialize() {
    sls->LoadOver(kSaveKey, saveData);
}

}  // namespace catnook
