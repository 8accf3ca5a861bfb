#pragma once
// The first-level tutorial. Behind the transition cover it loads the first level of the first
// setting and guides the player through it step by step: find the cat the finger points at, pinch
// to zoom, find a second cat, then spend a hint from the hint button. Only the tutorial's own hints
// are spent before that (each granted and spent at once), misses cost nothing, and its completion
// is saved when the last step switches the level back to normal play.

#include <string>

#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Canvas;
}

namespace catnook {

struct AllSettingData;
class FindManager;
class GameplayLevelCameraController;
class GameplayLevelCanvas;
class GlobalCanvas;
class HintGlobalData;
class LevelHintManager;
class LocalSceneManager;
class SLS;

class FirstInTutorial : public engine::Component {
public:
    static constexpr const char* kSaveKey = "FirstInTutorialSaves";
    static constexpr int kLastStep = 21;

    struct SaveData {
        bool isCompleted = false;
        CATNOOK_FIELDS(SaveData, isCompleted)
    };

    void Construct(engine::SignalBus* signalBus, LocalSceneManager* localSceneManager,
                   GlobalCanvas* globalCanvas, HintGlobalData* hintGlobalData, SLS* sls,
                   AllSettingData* allSettingData);
    // Reads the saved record.
    void Initialize();
    bool IsCompleted() const { return saveData.isCompleted; }
    // Stores the record as complete without running a step (nor raising OnComplete).
    void MarkCompleted();
    void StartTutorial();
    // The step the routine is at (1 to 21), 0 while it is not running.
    int CurrentStep() const { return step_; }

    engine::Sink<> OnComplete{onComplete_};
    SaveData saveData;

    // The level services, as the level announces them; empty once that level is gone.
    engine::Ref<LevelHintManager> levelHintManager;
    engine::Ref<GameplayLevelCameraController> cameraController;
    engine::Ref<FindManager> findManager;
    engine::Ref<GameplayLevelCanvas> gameplayLevelCanvas;

private:
    engine::Event<> onComplete_;

    engine::Routine<> TutorialRoutine();
    engine::Routine<> Steps();
    // Waits, then tells whether the tutorial's level is still there to guide.
    engine::Routine<bool> Pause(float seconds);
    // Waits until the flag is set or the level is gone; true if the level is still there.
    engine::Routine<bool> Until(const bool& flag);
    bool HoldsLevel() const;
    // Follows the tutorial's level through reloads: each start of it brings a find manager.
    void WatchForWin(FindManager* levelFindManager);
    // Waits for the find of the cat the finger points at (misses are free), then takes the finger
    // away and zooms out: three steps from firstStep. True if the level is still there.
    engine::Routine<bool> GuidedFind(int firstStep);
    void HideHintAndSettings();
    // The records of a level left unfinished by an earlier run of the tutorial.
    void ClearLevelRecords();
    void LockLevel();
    void PointAtNearestCat();
    // Grants a hint and spends it at once, so the stock ends where it began.
    void SpendTutorialHint(bool withZoom);
    // The hint widget draws (and takes taps) above the fade while the player is asked to use it.
    void LiftHintAboveFade(bool lifted);
    void HidePointers();
    // Saves the tutorial as complete and raises OnComplete.
    void Complete();

    LocalSceneManager* localSceneManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    SLS* sls = nullptr;
    AllSettingData* allSettingData = nullptr;
    engine::Subscription hintSignal_, cameraSignal_, findSignal_, canvasSignal_;
    // The tutorial's level (by scene name) until the tutorial completes, and the find manager of
    // the one the steps guide.
    std::string tutorialScene_;
    engine::Ref<FindManager> guidedLevel_;
    // Its win, which completes the tutorial whatever step it came at.
    engine::Subscription levelWon_;
    bool won_ = false;
    int step_ = 0;
    engine::Ref<engine::Canvas> hintLift_;
};

}  // namespace catnook
