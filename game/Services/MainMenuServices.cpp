#include "game/Services/MainMenuServices.h"

#include "engine/object/GameObject.h"
#include "game/Systems/AdsSystem/BannerManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"

namespace catnook {

void MainMenuServices::InstallBindings(engine::Container& container) {
    auto& self = gameObject();
    container.Bind(menuSceneLoader = self.GetComponentInChildren<MenuSceneLoader>(true));
    container.Bind(dailyLevelManager = self.GetComponentInChildren<DailyLevelManager>(true));
    container.Bind(menuSceneCanvas = self.GetComponentInChildren<MenuSceneCanvas>(true));
    container.Bind(bannerManager = self.GetComponentInChildren<BannerManager>(true));
}

void MainMenuServices::Initialize() {
    dailyLevelManager->Initialize();
    bannerManager->Initialize();
    menuSceneLoader->Initialize();
    menuSceneCanvas->Initialize();
}

}  // namespace catnook
