/*
 * Runs the boot steps as one routine begun in Start; Construct must have supplied the loader by
 * the time the routine reaches its last step, which uses it unchecked.
 */
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneController.h"

#include "engine/time/Application.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

void BootSceneController::Construct(BootSceneLoader* loader) {
    bootSceneLoader = loader;
}

void BootSceneController::Start() {
    // The qualifier is needed because this class's own StartRoutine hides the inherited one.
    Component::StartRoutine(StartRoutine());
}

engine::Routine<> BootSceneController::StartRoutine() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitUntil([] { return vantorell::Vantorell::initialized(); });
    vantorell::Vantorell::HideBanner();
    co_await engine::NextFrame();
    bootSceneLoader->Component::StartRoutine(
        bootSceneLoader->LoadSceneRoutine(bootSceneLoader->mainMenuData));
}

}  // namespace catnook
