#include "game/Systems/LevelsSystem/LevelSceneExits.h"

#include "engine/scene/SceneManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"

namespace catnook {

void LevelSceneExits::Home(GlobalCanvas* globalCanvas, MainMenuLoadingContext* mainMenuLoadingContext,
                           LocalSceneManager* localSceneManager, const SceneData& menu) {
    auto* transition = globalCanvas->TransitionUI();
    auto load = [transition, mainMenuLoadingContext, localSceneManager, menu] {
        mainMenuLoadingContext->loadFrom = MenuLoadFromType::Boot;
        localSceneManager->LoadSceneAsync(menu, engine::LoadSceneMode::Single, [transition] {
            if (transition) transition->HideTransition();
        });
    };
    if (transition)
        transition->ShowTransition(load);
    else
        load();
}

void LevelSceneExits::Reload(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager) {
    auto* transition = globalCanvas->TransitionUI();
    if (transition) transition->ShowTransition();
    localSceneManager->ReloadScene([transition] {
        if (transition) transition->HideTransition();
    });
}

}  // namespace catnook
