#pragma once
// The level camera: pan, pinch and scroll zoom, glide.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"
#include "game/Systems/CameraSystem/ICameraController.h"

namespace catnook {

class ILevelSceneController;

class GameplayLevelCameraController : public engine::Component, public ICameraController {
public:
    void Construct(ILevelSceneController* levelController);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    ILevelSceneController* levelController = nullptr;
};

}  // namespace catnook
