/*
 * Plays the opening as a routine started from Awake and hands over by calling StartLevel as its
 * last step. Construct must have run first, since Awake uses the canvas and the camera at once.
 */
#include "game/Systems/LevelsSystem/GameplayLevelIntro.h"

#include "game/Systems/CameraSystem/ICameraController.h"
#include "game/Systems/LevelsSystem/ILevelSceneController.h"
#include "game/UI/ILevelCanvas.h"

namespace catnook {

void GameplayLevelIntro::Construct(ILevelSceneController* levelController, ILevelCanvas* levelCanvas,
                                   ICameraController* cameraController) {
    this->levelController = levelController;
    this->levelCanvas = levelCanvas;
    this->cameraController = cameraController;
}

void GameplayLevelIntro::Awake() {
    levelCanvas->HideImmediatelyAllUI();
    cameraController->SetZoom(introCameraZoomStartScale);
    StartRoutine(IntroRoutine());
}

engine::Routine<> GameplayLevelIntro::IntroRoutine() {
    co_await engine::WaitForSeconds(introDelay);
    cameraController->SetZoom(introCameraZoomEndScale, 1.0f);
    // Matches the zoom time above; a shorter wait would bring the HUD back while the view still
    // moves. With the default introDelay the level starts about 1.5 seconds after Awake.
    co_await engine::WaitForSeconds(1.0f);
    levelCanvas->ShowAllUI();
    levelController->StartLevel();
}

}  // namespace catnook
