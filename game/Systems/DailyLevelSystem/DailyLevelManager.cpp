#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"

namespace catnook {

void DailyLevelManager::Construct(MenuSceneLoader* menuSceneLoader, ProggressionManager* proggressionManager,
                                  MainMenuLoadingContext* mainMenuLoadingContext, SLS* sls) {
    this->menuSceneLoader = menuSceneLoader;
    this->proggressionManager = proggressionManager;
    this->mainMenuLoadingContext = mainMenuLoadingContext;
    this->sls = sls;
}

void DailyLevelManager::Initialize() {
    initialized = true;
}

}  // namespace catnook
