#include "game/UI/Global/TutorialUI.h"

#include "game/Services/LevelSignals.h"

namespace catnook {

void TutorialUI::Construct(engine::SignalBus* signalBus) {
    cameraSignal_ = signalBus->Subscribe<CameraControllerSignal>(
        [this](const CameraControllerSignal& s) { cameraController = s.CameraController; });
}

}  // namespace catnook
