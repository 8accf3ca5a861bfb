#include "game/Scenes/MenuScene.h"

#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Services/MainMenuServices.h"
#include "game/Systems/AdsSystem/BannerManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"

namespace catnook {

void MenuScene::Build(engine::Scene&) {
    using engine::GameObject;
    auto& root = GameObject::Create("MainMenuServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<MainMenuServices>();
    GameObject::Create("MenuSceneLoader", &root).AddComponent<MenuSceneLoader>();
    GameObject::Create("DailyLevelManager", &root).AddComponent<DailyLevelManager>();
    auto& canvas = GameObject::CreateUI("MenuSceneCanvas", &root);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<MenuSceneCanvas>();
    GameObject::Create("BannerManager", &root).AddComponent<BannerManager>();
}

}  // namespace catnook
