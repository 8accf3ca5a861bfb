#include "game/Scenes/MenuScene.h"

#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "extensions/UI/RawImage.h"
#include "extensions/UI/RawImageScroller.h"
#include "game/Services/MainMenuServices.h"
#include "game/Systems/AdsSystem/BannerManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"

namespace catnook {

namespace {
// Paw prints drifting slowly up and to the left behind the menu, a shade darker than the cream.
void MenuBackground(engine::GameObject& canvas) {
    auto& background = engine::GameObject::CreateUI("Background", &canvas);
    background.rectTransform()->Stretch();
    auto& image = background.AddComponent<extensions::RawImage>();
    image.pattern = "paws";
    image.uvRect = {0, 0, 4, 4 * 1920.0f / 1080.0f};  // tiles a quarter of the reference width
    image.color = {0.91f, 0.84f, 0.74f, 1};
    image.raycastTarget = false;
    background.AddComponent<extensions::RawImageScroller>();
}
}  // namespace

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
    MenuBackground(canvas);
    GameObject::Create("BannerManager", &root).AddComponent<BannerManager>();
}

}  // namespace catnook
