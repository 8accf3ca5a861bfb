#include "game/Scenes/LevelScene.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Services/DailyLevelServices.h"
#include "game/Services/GameplayLevelServices.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/LevelsSystem/GameplayLevelIntro.h"
#include "game/Systems/LifeSystem/LevelHealthLostAnimation.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "game/UI/ShowHidePanel.h"

namespace catnook {

namespace {
using engine::GameObject;

template <class T>
T& Service(GameObject& root, const char* name) {
    return GameObject::Create(name, &root).template AddComponent<T>();
}

// The camera that shows the level and the rig that moves it: a look target followed by a
// virtual camera whose view stays inside the level's bounds.
void CameraRig(GameObject& root, GameplayLevelCameraController& controller, const LevelLayout& layout) {
    auto& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().localPosition = {layout.cameraStart, -10};
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = layout.startLensSize;

    auto& target = GameObject::Create("CameraLookTarget", &root);
    target.transform().localPosition = {layout.cameraStart, 0};

    auto& rigObject = GameObject::Create("VirtualCamera", &root);
    auto& rig = rigObject.AddComponent<engine::VirtualCamera>();
    rig.follow = &target.transform();
    rig.output = &camera;
    rig.orthographicSize = layout.startLensSize;
    rigObject.AddComponent<engine::Confiner2D>().boundingShape = layout.bounds;

    controller.mainCamera = &camera;
    controller.defaultVirtualCamera = &rig;
    controller.defaultCameraLookTarget = &target;
    controller.moveSpeed = layout.moveSpeed;
    controller.zoomSpeed = layout.zoomSpeed;
    controller.minMaxLensOncoSize = layout.minMaxLensOncoSize;
}

void FindPoints(FindManager& manager, const LevelLayout& layout) {
    std::vector<std::shared_ptr<AudioData>> collectSounds;
    auto& resources = engine::Engine::Current().resources();
    for (const auto& name : layout.collectSounds)
        if (auto sound = resources.Load<AudioData>(name)) collectSounds.push_back(sound);

    int index = 0;
    for (auto& p : layout.points) {
        auto& object = GameObject::Create(fmt::format("FindPoint{:02}", index++), &manager.gameObject());
        object.transform().localPosition = {p.position, 0};
        auto& point = object.AddComponent<FindPoint>();
        point.radius = p.radius;
        point.randomCollectAudio = collectSounds;
        auto& art = GameObject::Create("Art", &object);
        auto& renderer = art.AddComponent<engine::MeshRenderer>();
        renderer.art = p.art;
        renderer.sortingOrder = 10;
        point.maskRenderer = &renderer;
        auto& outline = GameObject::Create("Outline", &object);
        outline.AddComponent<engine::MeshRenderer>().art = "outline";
        outline.SetActive(false);
        point.outline = &outline;
    }
}

void Services(GameObject& root, const LevelLayout& layout) {
    CameraRig(root, Service<GameplayLevelCameraController>(root, "CameraController"), layout);
    auto& find = Service<FindManager>(root, "FindManager");
    find.clickMaxDelta = layout.clickMaxDelta;
    FindPoints(find, layout);
    Service<LevelLifeManager>(root, "LevelLifeManager").levelLifeCount = layout.levelLifeCount;
    Service<LevelHintManager>(root, "LevelHintManager");
    Service<ComboManager>(root, "ComboManager").comboLifetime = layout.comboLifetime;
    Service<MagicWandManager>(root, "MagicWandManager");
}

GameObject& Panel(GameObject& parent, const char* name, glm::vec4 color) {
    auto& panel = GameObject::CreateUI(name, &parent);
    panel.rectTransform()->Stretch();
    panel.AddComponent<engine::Image>().color = color;
    ShowHidePanel::Pop(panel);
    return panel;
}

engine::Button& LabelledButton(GameObject& parent, const char* name, const char* text, glm::vec2 at) {
    auto& object = GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = at;
    rect->sizeDelta = {520, 140};
    object.AddComponent<engine::Image>().color = {0.96f, 0.62f, 0.28f, 1};
    auto& button = object.AddComponent<engine::Button>();
    auto& label = GameObject::CreateUI("Label", &object);
    label.rectTransform()->Stretch();
    auto& caption = label.AddComponent<engine::Label>();
    caption.text = text;
    caption.raycastTarget = false;
    return button;
}

// A heads-up element in a screen corner (anchor {0, 1} top left, {1, 1} top right).
GameObject& HudPanel(GameObject& canvas, const char* name, glm::vec2 corner, glm::vec2 offset) {
    auto& panel = GameObject::CreateUI(name, &canvas);
    auto* rect = panel.rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = corner;
    rect->anchoredPosition = offset;
    rect->sizeDelta = {260, 110};
    auto& backdrop = panel.AddComponent<engine::Image>();
    backdrop.sprite = "panel";
    backdrop.color = {0.2f, 0.16f, 0.26f, 0.78f};
    ShowHidePanel::Make(panel);
    return panel;
}

// A counter's icon at the left of its heads-up panel, so the number never stands bare.
void HudIcon(GameObject& panel, const char* sprite) {
    auto& icon = GameObject::CreateUI("Icon", &panel);
    auto* rect = icon.rectTransform();
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->pivot = {0, 0.5f};
    rect->anchoredPosition = {18, 0};
    rect->sizeDelta = {80, 80};
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
}

// The counter's text fills the panel right of its icon.
void BesideIcon(engine::RectTransform& rect) {
    rect.Stretch();
    rect.sizeDelta = {-100, 0};
    rect.anchoredPosition = {50, 0};
}

// The win and fail screens, switched off until the controller shows them.
void EndScreens(GameObject& canvas) {
    auto& winObject = GameObject::CreateUI("WinUI", &canvas);
    winObject.rectTransform()->Stretch();
    auto& win = winObject.AddComponent<WinUI>();
    win.content = &Panel(winObject, "content", {1.0f, 0.95f, 0.82f, 0.92f});
    win.showAudio = engine::Engine::Current().resources().Load<AudioData>("Win");

    auto& failObject = GameObject::CreateUI("FailUI", &canvas);
    failObject.rectTransform()->Stretch();
    auto& fail = failObject.AddComponent<FailUI>();
    fail.content = &Panel(failObject, "content", {0.2f, 0.16f, 0.26f, 0.9f});
    fail.watchRVButton = &LabelledButton(*fail.content, "watchRVButton", "Revive", {0, 120});
    fail.tryAgainButton = &LabelledButton(*fail.content, "tryAgainButton", "Try Again", {0, -120});
}

// The level canvas with the lives display the life-lost explanation points at.
template <class Canvas>
void LevelCanvas(GameObject& root, const char* name, const LevelLayout& layout) {
    auto& canvasObject = GameObject::CreateUI(name, &root);
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<engine::CanvasGroup>();
    auto& canvas = canvasObject.AddComponent<Canvas>();
    auto& variables = canvasObject.AddComponent<LevelCanvasVariableHolder>();

    // Lives at the top left, cats found at the top right, each on a backdrop that reads over any
    // scenery.
    auto& lifeUI = HudPanel(canvasObject, "LifeUI", {0, 1}, {40, -160});
    auto& lives = lifeUI.AddComponent<LifeUI>();
    lives.content = &lifeUI;
    HudIcon(lifeUI, "heart");
    auto& lifeText = GameObject::CreateUI("lifeText", &lifeUI);
    BesideIcon(*lifeText.rectTransform());
    lives.lifeText = &lifeText.AddComponent<engine::Label>();
    lives.lifeText->text = fmt::format("{}", layout.levelLifeCount);
    lives.lifeText->raycastTarget = false;
    variables.lifeTextPos = &lifeText;
    variables.lifeUIContent = &lifeUI;

    auto& goalUI = HudPanel(canvasObject, "GoalUI", {1, 1}, {-40, -160});
    auto& goal = goalUI.AddComponent<GoalUI>();
    goal.content = &goalUI;
    HudIcon(goalUI, "cathead");
    auto& counter = GameObject::CreateUI("counterText", &goalUI);
    BesideIcon(*counter.rectTransform());
    goal.counterText = &counter.AddComponent<engine::Label>();
    goal.counterText->raycastTarget = false;

    canvas.hudElements = {&goalUI, &lifeUI};

    EndScreens(canvasObject);
    canvasObject.AddComponent<LevelHealthLostAnimation>();
}

// The layout's builder, painting its art first when a backend asked for it.
engine::SceneBuilder WithArt(LevelLayout layout, void (*build)(engine::Scene&, const LevelLayout&)) {
    auto shared = std::make_shared<const LevelLayout>(std::move(layout));
    engine::SceneBuilder builder;
    builder.prepare = [shared](const std::function<void(float)>&) -> std::any {
        const auto& paint = LevelScene::artHooks.paint;
        return paint ? paint(*shared) : std::any();
    };
    builder.build = [shared, build](engine::Scene& scene, std::any& painted) {
        build(scene, *shared);
        const auto& install = LevelScene::artHooks.install;
        if (install && painted.has_value()) install(scene, painted);
    };
    return builder;
}
}  // namespace

void LevelScene::BuildGameplay(engine::Scene&, const LevelLayout& layout) {
    auto& root = GameObject::Create("GameplayLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<GameplayLevelServices>();
    auto& controller = Service<GameplayLevelController>(root, "LevelController");
    controller.mainSceneData = SceneData{SceneNames::Menu};
    auto& resources = engine::Engine::Current().resources();
    for (auto& track : layout.music)
        if (auto music = resources.Load<AudioData>(track)) controller.randomOSTAudio.push_back(music);
    Services(root, layout);
    LevelCanvas<GameplayLevelCanvas>(root, "GameplayLevelCanvas", layout);
    auto& intro = Service<GameplayLevelIntro>(root, "LevelIntro");
    intro.introDelay = layout.introDelay;
    intro.introCameraZoomStartScale = layout.introCameraZoomStartScale;
    intro.introCameraZoomEndScale = layout.introCameraZoomEndScale;
}

void LevelScene::BuildDaily(engine::Scene&, const LevelLayout& layout) {
    auto& root = GameObject::Create("DailyLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<DailyLevelServices>();
    Service<DailyLevelController>(root, "LevelController");
    Services(root, layout);
    Service<LevelTimerManager>(root, "LevelTimerManager");
    LevelCanvas<DailyLevelCanvas>(root, "DailyLevelCanvas", layout);
}

void LevelScene::RegisterGameplay(engine::SceneRegistry& registry, LevelLayout layout) {
    std::string name = layout.id;
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildGameplay));
}

void LevelScene::RegisterDaily(engine::SceneRegistry& registry, std::string name, LevelLayout layout) {
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildDaily));
}

}  // namespace catnook
