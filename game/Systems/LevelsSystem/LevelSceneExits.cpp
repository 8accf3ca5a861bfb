/*
 * Each exit wraps its scene change in a function and gives it to Behind, which decides when it
 * runs. The change receives a `loaded` callback and passes it on to LocalSceneManager, which is
 * how the cover learns that the next scene is in.
 */
#include "game/Systems/LevelsSystem/LevelSceneExits.h"

#include "engine/scene/SceneManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"

namespace catnook {

void LevelSceneExits::Behind(GlobalCanvas* globalCanvas, std::function<void(std::function<void()>)> change) {
    // A null canvas and a canvas without a transition both take the direct branch. There `loaded`
    // is an empty std::function, so whoever receives it must test it before calling.
    if (auto* transition = globalCanvas ? globalCanvas->TransitionUI() : nullptr)
        transition->ChangeBehind(std::move(change));
    else
        change({});
}

void LevelSceneExits::Home(GlobalCanvas* globalCanvas, MainMenuLoadingContext* mainMenuLoadingContext,
                           LocalSceneManager* localSceneManager, const SceneData& menu) {
    // The menu is captured by value: the change may run after this call has returned, when the
    // caller's SceneData could be gone.
    Behind(globalCanvas, [mainMenuLoadingContext, localSceneManager, menu](std::function<void()> loaded) {
        // Written inside the change, so the context keeps its old value until the change really
        // runs.
        mainMenuLoadingContext->loadFrom = MenuLoadFromType::Boot;
        localSceneManager->LoadSceneAsync(menu, engine::LoadSceneMode::Single, std::move(loaded));
    });
}

void LevelSceneExits::ToMenu(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager,
                             const SceneData& menu) {
    Behind(globalCanvas, [localSceneManager, menu](std::function<void()> loaded) {
        localSceneManager->LoadSceneAsync(menu, engine::LoadSceneMode::Single, std::move(loaded));
    });
}

void LevelSceneExits::Reload(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager) {
    Behind(globalCanvas,
           [localSceneManager](std::function<void()> loaded) { localSceneManager->ReloadScene(std::move(loaded)); });
}

}  // namespace catnook
