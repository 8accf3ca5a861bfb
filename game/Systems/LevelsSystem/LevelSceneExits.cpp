#include "game/Systems/LevelsSystem/LevelSceneExits.h"

#include "engine/scene/SceneManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"

namespace catnook {

void LevelSceneExits::LoadBehindCover(GlobalCanvas* globalCanvas,
                                      std::function<void(std::function<void()>)> load) {
    if (auto* transition = globalCanvas ? globalCanvas->TransitionUI() : nullptr)
        transition->ChangeBehind(std::move(load));
    else
        load({});
}

void LevelSceneExits::Menu(GlobalCanvas* globalCanvas, MainMenuLoadingContext* mainMenuLoadingContext,
                           LocalSceneManager* localSceneManager, const SceneData& menu,
                           MenuLoadFromType from) {
    LoadBehindCover(globalCanvas, [=](std::function<void()> loaded) {
        mainMenuLoadingContext->loadFrom = from;
        localSceneManager->LoadSceneAsync(menu, engine::LoadSceneMode::Single, std::move(loaded));
    });
}

void LevelSceneExits::Reload(GlobalCanvas* globalCanvas, LocalSceneManager* localSceneManager) {
    LoadBehindCover(globalCanvas, [localSceneManager](std::function<void()> loaded) {
        localSceneManager->ReloadScene(std::move(loaded));
    });
}

}  // namespace catnook
