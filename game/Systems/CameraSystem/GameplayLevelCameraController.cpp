#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"

namespace catnook {

void GameplayLevelCameraController::Construct(ILevelSceneController* levelController) {
    this->levelController = levelController;
}

void GameplayLevelCameraController::Initialize() {
    initialized = true;
}

}  // namespace catnook
