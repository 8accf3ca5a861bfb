/*
 * Builds the boot screen in code as one tree: the root carries the scope and the services, with
 * the controller, the loader and the canvas below it, and the loading screen sits inside the
 * canvas. The visible parts are made first; LoadingUI is then given pointers to the ones it works
 * on, and the screen's motion is applied at the very end.
 */
#include "game/Scenes/BootScene.h"

#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/UIElements.h"
#include "game/Services/BootSceneServices.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneController.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"
#include "game/UI/BootSceneUI/BootSceneCanvas.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "kit/SafeArea/SafeAreaLayout.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
constexpr const char* kGameName = "Catnook";
}  // namespace

void BootScene::Build(engine::Scene&) {
    using engine::GameObject;
    auto& root = GameObject::Create("BootSceneServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<BootSceneServices>();
    GameObject::Create("BootSceneController", &root).AddComponent<BootSceneController>();
    // The loader gets its destination here, so the scene that follows boot is chosen at this line.
    GameObject::Create("BootSceneLoader", &root).AddComponent<BootSceneLoader>().mainMenuData =
        SceneData{SceneNames::Menu};

    auto& canvasObject = GameObject::CreateUI("BootSceneCanvas", &root);
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<kit::SafeAreaLayout>();
    canvasObject.AddComponent<BootSceneCanvas>();
    auto& loadingObject = GameObject::CreateUI("LoadingUI", &canvasObject);
    loadingObject.rectTransform()->Stretch();
    auto& loading = loadingObject.AddComponent<LoadingUI>();

    const auto& theme = kit::Theme::Current();
    const auto& palette = theme.palette();
    auto& content = GameObject::CreateUI("content", &loadingObject);
    content.rectTransform()->Stretch();
    content.AddComponent<engine::CanvasGroup>();
    ui::Picture(content, "", palette.cream);
    // The game's name over a sitting cat, the loading bar below them.
    auto& name =
        ui::Element(content, "nameText", {0.5f, 0.5f}, {0, 560}, {1000, 220}).AddComponent<engine::Label>();
    name.text = kGameName;
    name.fontSize = theme.fonts().name;
    name.color = palette.cocoa;
    name.shrinkToFit = true;
    name.raycastTarget = false;
    // Name and cat share the middle anchor: the name spans 450 to 670 above it and the cat -280 to
    // 360, which leaves 90 units between them.
    ui::Picture(ui::Element(content, "cat", {0.5f, 0.5f}, {0, 40}, {640, 640}), "bootcat", {1, 1, 1, 1});
    auto& barBack = ui::Element(content, "Bar", {0.5f, 0.25f}, {0, 0}, {720, 48});
    ui::Picture(barBack, "panel", palette.track);
    auto& fill = GameObject::CreateUI("fillProggressImage", &barBack);
    fill.rectTransform()->Stretch();
    auto& fillImage = ui::Picture(fill, "panel", palette.coral);
    // The fill is stretched over the whole bar, and progress shows as the filled part of the
    // picture, not as a change of its rect.
    fillImage.type = engine::Image::Type::Filled;

    loading.content = &content;
    loading.fillProggressImage = &fillImage;
    const ScreenMotion& motion = ScreenMotion::Of("Boot");
    loading.fillCurve = motion.loadingBarCurve;
    // Comes last because it is handed the root: an object created after this call would not be in
    // the tree it works on.
    motion.Apply(root);
}

}  // namespace catnook
