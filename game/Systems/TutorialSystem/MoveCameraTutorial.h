#pragma once
// The camera tutorial that follows the first-level tutorial. (Its pan-gesture routine arrives
// with the tutorials; the record and the camera link are here.)

#include "engine/di/SignalBus.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class GameplayLevelCameraController;
class GlobalCanvas;
class SLS;

class MoveCameraTutorial : public engine::Component {
public:
    static constexpr const char* kSaveKey = "MoveCameraTutorSaves";

    struct SaveData {
        bool isCompleted = false;
        CATNOOK_FIELDS(SaveData, isCompleted)
    };

    void Construct(engine::SignalBus* signalBus, SLS* sls, GlobalCanvas* globalCanvas);
    void Initialize();
    bool IsCompleted() const { return saveData.isCompleted; }
    void StartTutorial() {}

    SaveData saveData;
    GameplayLevelCameraController* cameraController = nullptr;

private:
    SLS* sls = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    engine::Subscription cameraSignal_;
};

}  // namespace catnook
