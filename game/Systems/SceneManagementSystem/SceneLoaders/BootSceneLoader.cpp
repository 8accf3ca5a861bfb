/*
 * Chooses between the tutorial and a menu load that is held back until the loading bar and the
 * transition cover have done their part. The load starts early and runs in the background, while
 * allowSceneActivation keeps the new scene from taking over. The routine raises the cover, and the
 * callback given to the load lowers it.
 */
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/BootSceneUI/BootSceneCanvas.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"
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
        // The bar's test never turns true on this path, as this routine loads nothing itself.
        loadingUI->Animate([] { return false; });
        co_return;
    }
    mainMenuLoadingContext->loadFrom = MenuLoadFromType::Boot;
    // The menu comes in behind the transition cover, which goes once it is in.
    auto* canvas = engine::Engine::Current().projectContainer().TryResolve<GlobalCanvas>();
    TransitionUI* transition = canvas ? canvas->TransitionUI() : nullptr;
    auto operation =
        localSceneManager->LoadSceneAsync(sceneData, engine::LoadSceneMode::Single, [transition] {
            if (transition) transition->HideTransition();
        });
    operation->allowSceneActivation = false;
    // Cleared before the bar starts, since the bar's test reads this member and a true left by an
    // earlier load would satisfy it at once.
    isSceneLoaded = false;
    loadingUI->Animate([this] { return isSceneLoaded; });

    co_await engine::WaitForSeconds(0.5f);
    // A held load counts as ready at 0.9: at 0.89 the wait goes on, at 0.9 it ends.
    auto preparing = [operation] { return operation->progress() < 0.9f; };
    co_await engine::WaitWhile(preparing);
    isSceneLoaded = true;
    co_await engine::WaitForSeconds(0.5f);
    if (transition) {
        // Shared: the cover outlives this scene, should it go first.
        auto covered = std::make_shared<bool>(false);
        transition->ShowTransition([covered] { *covered = true; });
        auto isCovered = [covered] { return *covered; };
        co_await engine::WaitUntil(isCovered);
    }
    // Released last, so the switch happens behind the cover, or directly when there is none.
    operation->allowSceneActivation = true;
    vantorell::Vantorell::LogGameLoadTime();
}

}  // namespace catnook
