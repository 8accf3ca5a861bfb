#pragma once
// Tutorial pointers over every scene; follows the current level's camera. (The fingers, fade
// and gestures arrive with the tutorials; this keeps the camera link.)

#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "engine/object/Component.h"

namespace catnook {

class ICameraController;

class TutorialUI : public engine::Component {
public:
    void Construct(engine::SignalBus* signalBus);
    void Initialize() {}

    ICameraController* cameraController = nullptr;

private:
    engine::Subscription cameraSignal_;
};

}  // namespace catnook
