#pragma once
// The camera tutorial that follows the first-level tutorial: it watches for 5 seconds whether the
// player pans the view on their own, and if not shows the pan gesture until they do. Its
// completion is saved when it ends.

#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace catnook {

class GameplayLevelCameraController;
class GlobalCanvas;
class SLS;

class MoveCameraTutorial : public engine::Component {
public:
    static constexpr const char* kSaveKey = "MoveCameraTutorSaves";
    static constexpr float kWatchTime = 5.0f;

    struct SaveData {
        bool isCompleted = false;
        CATNOOK_FIELDS(SaveData, isCompleted)
    };

    void Construct(engine::SignalBus* signalBus, SLS* sls, GlobalCanvas* globalCanvas);
    void Initialize();
    bool IsCompleted() const { return saveData.isCompleted; }
    // Stores the record as complete without running the routine.
    void MarkCompleted();
    // Starts the routine unless the tutorial is complete (or already running).
    void StartTutorial();
    // The step the routine is at (1 to 6), 0 while it is not running.
    int CurrentStep() const { return step_; }

    SaveData saveData;
    // The campaign level's camera, empty once that level is gone.
    engine::Ref<GameplayLevelCameraController> cameraController;

private:
    engine::Routine<> TutorialRoutine();

    SLS* sls = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    engine::Subscription cameraSignal_;
    engine::RoutineHandle routine_;
    int step_ = 0;
};

}  // namespace catnook
