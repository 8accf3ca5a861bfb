#pragma once
// The level's opening: the HUD off, the camera at its start size; after a moment the view
// zooms in, the HUD comes back and the level starts.

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace catnook {

class ICameraController;
class ILevelCanvas;
class ILevelSceneController;

class GameplayLevelIntro : public engine::Component {
public:
    float introDelay = 0.5f;
    float introCameraZoomStartScale = 1;
    float introCameraZoomEndScale = 0.8f;

    void Construct(ILevelSceneController* levelController, ILevelCanvas* levelCanvas,
                   ICameraController* cameraController);

protected:
    // Runs after injection and before the level's services are initialised.
    void Awake() override;
    virtual engine::Routine<> IntroRoutine();

    ILevelSceneController* levelController = nullptr;
    ILevelCanvas* levelCanvas = nullptr;
    ICameraController* cameraController = nullptr;
};

}  // namespace catnook
