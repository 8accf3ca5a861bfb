#pragma once
// The first-level tutorial. Its start is here: behind the transition cover it loads the first
// level of the first setting. (The guided find, zoom and hint steps arrive with the tutorials.)

#include "engine/core/Event.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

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

    engine::Routine TutorialRoutine();

    LocalSceneManager* localSceneManager = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    SLS* sls = nullptr;
    AllSettingData* allSettingData = nullptr;
    engine::Subscription hintSignal_, cameraSignal_, findSignal_, canvasSignal_;
};

}  // namespace catnook
