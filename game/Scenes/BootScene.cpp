/*
 * Assembles the boot scene in code as one tree under a single root object. The root carries the
 * scene's context and services, with the controller, the loader and the canvas as its children.
 * The loading screen is built from the outside in, and LoadingUI is then given pointers to the
 * parts it works with. The screen's motion comes last, when the whole tree exists.
 */
#include "game/Scenes/BootScene.h"

#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Scenes/GameBoot.h"
#include "game/Services/BootSceneServices.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneController.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/BootSceneLoader.h"
#include "game/UI/BootSceneUI/BootSceneCanvas.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "kit/SafeArea/SafeAreaLayout.h"

namespace catnook {

void BootScene::Build(engine::Scene&) {
    using engine::GameObject;
    auto& root = GameObject::Create("BootSceneServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<BootSceneServices>();
    GameObject::Create("BootSceneController", &root).AddComponent<BootSceneController>();
    // The loader is told here which scene comes next: the menu.
    GameObject::Create("BootSceneLoader", &root).AddComponent<BootSceneLoader>().mainMenuData =
        SceneData{SceneNames::Menu};

    auto& canvasObject = GameObject::CreateUI("BootSceneCanvas", &root);
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<kit::SafeAreaLayout>();
    canvasObject.AddComponent<BootSceneCanvas>();
    auto& loadingObject = GameObject::CreateUI("LoadingUI", &canvasObject);
    // LoadingUI sits on this outer object, while the visible parts hang under its child "content",
    // which has a canvas group of its own.
    loadingObject.rectTransform()->Stretch();
    auto& loading = loadingObject.AddComponent<LoadingUI>();

    auto& content = GameObject::CreateUI("content", &loadingObject);
    content.rectTransform()->Stretch();
    content.AddComponent<engine::CanvasGroup>();
    content.AddComponent<engine::Image>().color = {0.98f, 0.93f, 0.84f, 1.0f};
    auto& barBack = GameObject::CreateUI("Bar", &content);
    // Both anchors are the same point, so the parent's size adds nothing and sizeDelta is the
    // bar's full size, 720 by 48 layout units at any screen size.
    barBack.rectTransform()->anchorMin = barBack.rectTransform()->anchorMax = {0.5f, 0.25f};
    barBack.rectTransform()->sizeDelta = {720, 48};
    barBack.AddComponent<engine::Image>().color = {0.85f, 0.78f, 0.68f, 1.0f};
    auto& fill = GameObject::CreateUI("fillProggressImage", &barBack);
    fill.rectTransform()->Stretch();
    auto& fillImage = fill.AddComponent<engine::Image>();
    // A Filled image can be shown in part, so the bar can grow while its rectangle keeps covering
    // the whole back.
    fillImage.type = engine::Image::Type::Filled;
    fillImage.color = {0.95f, 0.55f, 0.25f, 1.0f};

    loading.content = &content;
    loading.fillProggressImage = &fillImage;
    const ScreenMotion& motion = ScreenMotion::Of("Boot");
    loading.fillCurve = motion.loadingBarCurve;
    // Takes the root, so it must follow the creation of every object it may need to reach.
    motion.Apply(root);
}

}  // namespace catnook
