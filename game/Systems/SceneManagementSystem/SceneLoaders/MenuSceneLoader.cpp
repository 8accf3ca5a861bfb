#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"

namespace catnook {

void MenuSceneLoader::Construct(MainMenuLoadingContext* mainMenuLoadingContext, GlobalCanvas* globalCanvas,
                                MenuSceneCanvas* menuSceneCanvas, LocalSceneManager* localSceneManager,
                                ProggressionManager* proggressionManager) {
    this->mainMenuLoadingContext = mainMenuLoadingContext;
    this->globalCanvas = globalCanvas;
    this->menuSceneCanvas = menuSceneCanvas;
    this->localSceneManager = localSceneManager;
    this->proggressionManager = proggressionManager;
}

void MenuSceneLoader::Initialize() {
    initialized = true;
}

}  // namespace catnook
