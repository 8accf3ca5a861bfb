#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"

#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/BootSceneUI/BootSceneCanvas.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "sdk/Vantorell/Vantorell.h"

namespace catnook {

void BootSceneLoader::Construct(TutorialManager* tutorials, MainMenuLoadingContext* context,
                                BootSceneCanvas* canvas, LocalSceneManager* scenes) {
    tutorialManager = tutorials;
    mainMenuLoadingContext = context;
    bootSceneCanvas = canvas;
    localSceneManager = scenes;
}

void BootSceneLoader::LoadMenuScene() {
    StartRoutine(LoadSceneRoutine(mainMenuData));
}

engine::Routine<> BootSceneLoader::LoadSceneRoutine(SceneData sceneData) {
    LoadingUI* loadingUI = bootSceneCanvas->LoadingUI();
    if (!tutorialManager->IsFirstInTutorialComplete()) {
        tutorialManager->StartFirstInTutorial();
        loadingUI->Animate([] { return false; });
        co_return;
    }
    mainMenuLoadingContext->loadFrom = MenuLoadFromType::Boot;
    auto operation = localSceneManager->LoadSceneAsync(sceneData, engine::LoadSceneMode::Single);
    operation->allowSceneActivation = false;
    isSceneLoaded = false;
    loadingUI->Animate([this] { return isSceneLoaded; });

    co_await engine::WaitForSeconds(0.5f);
    auto preparing = [operation] { return operation->progress() < 0.9f; };
    co_await engine::WaitWhile(preparing);
    isSceneLoaded = true;
    co_await engine::WaitForSeconds(0.5f);
    operation->allowSceneActivation = true;
    vantorell::Vantorell::LogGameLoadTime();
}

}  // namespace catnook
