#pragma once
// The first-level tutorial. Its start is here: behind the transition cover it loads the first
// level of the first setting. (The guided find, zoom and hint steps arrive with the tutorials;
// until then winning that level completes it, so the next launch opens the menu.)

#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "game/Systems/SceneManagementSystem/SceneData.h"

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
    void StartTutorial();

    engine::Sink<> OnComplete{onComplete_};
    SaveData saveData;

    // The level services, as the level announces them.
    LevelHintManager* levelHintManager = nullptr;
    GameplayLevelCameraController* cameraController = nullptr;
    FindManager* findManager = nullptr;
    GameplayLevelCanvas* gameplayLevelCanvas = nullptr;

private:
    engine::Event<> onComplete_;

    engine::Routine<> TutorialRoutine();
    // Follows the tutorial's level through restarts: each new start of it brings a find manager.
    void WatchForWin(FindManager* levelFindManager);
    // Saves the tutorial as complete and raises OnComplete.
    void Complete();

    LocalSceneManager* localSceneManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    SLS* sls = nullptr;
    AllSettingData* allSettingData = nullptr;
    engine::Subscription hintSignal_, cameraSignal_, findSignal_, canvasSignal_;
    // The level the tutorial loaded, while its win is awaited (empty otherwise).
    SceneData tutorialLevel_;
    engine::Subscription levelWon_;
};

}  // namespace catnook
