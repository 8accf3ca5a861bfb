#pragma once
// The first life lost in an installation stops the level for a moment to explain lives: an info
// label next to the lives display, the rest of the screen dimmed, "Tap To Continue" below. It is
// recorded as shown at once, so it never comes back.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace catnook {

class FindManager;
class GlobalCanvas;
class ICameraController;
class ILevelCanvas;
class InfoFloatingView;
class LevelLifeManager;
class SLS;
class TextFloatingView;

class LevelHealthLostAnimation : public engine::Component {
public:
    struct SaveData {
        bool isShowed = false;
        CATNOOK_FIELDS(SaveData, isShowed)
    };

    std::string saveKey = "LostAnimationSaves";
    glm::vec3 floatingUIOffset{100, -50, 0};
    std::string infoText = "Be carefull! You lose life with <b>every</b> cat you fail to find.";
    std::string tapToContinueText = "Tap To Continue";
    InfoFloatingView* spawnedInfoView = nullptr;
    TextFloatingView* spawnedTextView = nullptr;
    SaveData saveData;

    void Construct(SLS* sls, LevelLifeManager* levelLifeManager, FindManager* findManager,
                   ICameraController* cameraController, GlobalCanvas* globalCanvas,
                   ILevelCanvas* levelCanvas);
    void ProcessLifeLost();
    void ProcessOnScreenClick();
    void WaitClick(std::function<void()> callback);

    bool isShowed() const { return saveData.isShowed; }
    void SetShowed(bool showed) { saveData.isShowed = showed; }

protected:
    void Awake() override;

private:
    engine::Routine<> ShowTextRoutine();
    engine::Routine<> WaitClickRoutine(std::function<void()> callback);

    SLS* sls = nullptr;
    LevelLifeManager* levelLifeManager = nullptr;
    FindManager* findManager = nullptr;
    ICameraController* cameraController = nullptr;
    GlobalCanvas* globalCanvas = nullptr;
    ILevelCanvas* levelCanvas = nullptr;
    engine::Subscription lifeLostSubscription;
    engine::RoutineHandle showTextRoutine;
};

}  // namespace catnook
