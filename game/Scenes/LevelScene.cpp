#include "game/Scenes/LevelScene.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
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
#include "game/Scenes/SettingsWindow.h"
#include "game/Services/LevelServices.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/DailyLevelSystem/DailyLevelIntro.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/LevelBestSystem/LevelStopwatch.h"
#include "game/Systems/IdleSystem/IdleLife.h"
#include "game/Systems/InteractiveSystem/InteractiveKind.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/LevelsSystem/GameplayLevelIntro.h"
#include "game/Systems/LifeSystem/LevelHealthLostAnimation.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplayProgress.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/DailyLevelUI/LevelTimeUI.h"
#include "game/UI/DailyLevelUI/TimeFailUI.h"
#include "game/UI/GameplayLevelUI/ComboUI.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/HintUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "game/UI/GameplayLevelUI/MagicWandUI.h"
#include "game/UI/GameplayLevelUI/MissUI.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "game/UI/LevelCanvasVariableHolder.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/SafeArea/SafeAreaLayout.h"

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

// The points in the layout's order.
std::vector<FindPoint*> FindPoints(FindManager& manager, const LevelLayout& layout) {
    std::vector<FindPoint*> points;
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
        point.spotId = p.spotId;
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
        points.push_back(&point);
    }
    return points;
}

// The props that answer a tap, each showing its closed look over the painted art, and the cats
// behind them, which cannot be found until their prop is open.
void InteractiveProps(InteractivePropManager& manager, FindManager& find,
                      const std::vector<FindPoint*>& points, const LevelLayout& layout) {
    auto& resources = engine::Engine::Current().resources();
    int index = 0;
    for (const auto& p : layout.interactive) {
        auto& object = GameObject::Create(fmt::format("Prop{:02}", index++), &manager.gameObject());
        const engine::Rect box = p.box();
        object.transform().localPosition = {box.center(), 0};
        auto& prop = object.AddComponent<InteractiveProp>();
        prop.kind = InteractiveKind::Find(p.kind);
        prop.art = p.art;
        prop.box = box;
        if (prop.kind) prop.sound = resources.Load<AudioData>(prop.kind->sound);
        auto& look = GameObject::Create("Look", &object);
        // A negative width mirrors the drawing.
        look.transform().localScale = {p.flip ? -box.width : box.width, box.height, 1};
        prop.look = &look.AddComponent<engine::MeshRenderer>();
        prop.look->art = std::string(InteractiveProp::kLookPrefix) + p.art + "-closed";
        prop.look->sortingOrder = 20;
        manager.allProps.push_back(&prop);
    }
    for (std::size_t i = 0; i < layout.points.size() && i < points.size(); ++i) {
        const int behind = layout.points[i].behind;
        if (behind < 0 || static_cast<std::size_t>(behind) >= manager.allProps.size()) continue;
        InteractiveProp* prop = manager.allProps[static_cast<std::size_t>(behind)];
        prop->cats.push_back(points[i]);
        points[i]->coveringProp = prop;
    }
    for (auto* prop : manager.allProps) prop->HideCats();
    find.interactiveProps = &manager;
}

void Services(GameObject& root, const LevelLayout& layout) {
    CameraRig(root, Service<GameplayLevelCameraController>(root, "CameraController"), layout);
    auto& find = Service<FindManager>(root, "FindManager");
    find.clickMaxDelta = layout.clickMaxDelta;
    const auto points = FindPoints(find, layout);
    auto& props = Service<InteractivePropManager>(root, "InteractivePropManager");
    InteractiveProps(props, find, points, layout);
    auto& idle = Service<IdleLife>(root, "IdleLife");
    idle.Build(layout.idle);
    props.idleLife = &idle;
    Service<LevelLifeManager>(root, "LevelLifeManager").levelLifeCount = layout.levelLifeCount;
    Service<LevelHintManager>(root, "LevelHintManager");
    Service<ComboManager>(root, "ComboManager").comboLifetime = layout.comboLifetime;
    Service<MagicWandManager>(root, "MagicWandManager");
}

// House colours: a warm cream card, dark cocoa text, the orange of the buttons.
constexpr glm::vec4 kCream{1.0f, 0.98f, 0.94f, 1};
constexpr glm::vec4 kCocoa{0.35f, 0.23f, 0.18f, 1};
constexpr glm::vec4 kOrange{0.96f, 0.62f, 0.28f, 1};
constexpr glm::vec4 kDim{0.2f, 0.16f, 0.26f, 0.85f};

// An end screen's wash: over the whole screen, the banner's strip included, taking every tap.
GameObject& Panel(GameObject& parent, const char* name, glm::vec4 color) {
    auto& panel = GameObject::CreateUI(name, &parent);
    panel.AddComponent<kit::FullScreenLayout>();
    panel.AddComponent<engine::Image>().color = color;
    ShowHidePanel::Pop(panel);
    return panel;
}

// A UI element of a given size placed relative to an anchor of its parent (and pivoted there).
GameObject& Placed(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    auto& object = GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

engine::Image& Sprite(GameObject& object, const char* sprite, glm::vec4 color = {1, 1, 1, 1}) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Label& Text(GameObject& parent, const char* name, const std::string& text, float size,
                    glm::vec4 color) {
    auto& object = GameObject::CreateUI(name, &parent);
    object.rectTransform()->Stretch();
    auto& label = object.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.shrinkToFit = true;
    label.raycastTarget = false;
    return label;
}

engine::Button& LabelledButton(GameObject& parent, const char* name, const char* text, glm::vec2 at) {
    auto& object = Placed(parent, name, {0.5f, 0.5f}, at, {560, 150});
    Sprite(object, "panel", kOrange);
    auto& button = object.AddComponent<engine::Button>();
    Text(object, "Label", text, 60, kCream);
    return button;
}

// A small round badge at a button's corner.
GameObject& Badge(GameObject& button, const char* name, glm::vec4 color) {
    auto& badge = Placed(button, name, {1, 0}, {14, -14}, {76, 76});
    Sprite(badge, "panel", color).raycastTarget = false;
    return badge;
}

// The cream badge of a button that plays an advertisement.
GameObject& AdBadge(GameObject& button, const char* name) {
    auto& badge = Badge(button, name, kCream);
    auto& ad = GameObject::CreateUI("Icon", &badge);
    ad.rectTransform()->Stretch();
    ad.rectTransform()->sizeDelta = {-14, -14};
    Sprite(ad, "ad").raycastTarget = false;
    return badge;
}

// A heads-up element in a screen corner (anchor {0, 1} top left, {1, 1} top right), on a cream
// card: the goal counter's colours read on it.
GameObject& HudPanel(GameObject& canvas, const char* name, glm::vec2 corner, glm::vec2 offset) {
    auto& panel = Placed(canvas, name, corner, offset, {270, 110});
    Sprite(panel, "panel", kCream);
    ShowHidePanel::Pop(panel);
    return panel;
}

// A counter's icon at the left of its heads-up panel, so the number never stands bare.
void HudIcon(GameObject& panel, const char* sprite) {
    auto& icon = Placed(panel, "Icon", {0, 0.5f}, {14, 0}, {84, 84});
    Sprite(icon, sprite).raycastTarget = false;
}

// The counter's text fills the panel right of its icon.
engine::Label& BesideIcon(GameObject& panel, const char* name) {
    auto& label = Text(panel, name, "", 64, kCocoa);
    auto& rect = *label.gameObject().rectTransform();
    rect.sizeDelta = {-110, 0};
    rect.anchoredPosition = {50, 0};
    return label;
}

// The round icon buttons of the top band.
engine::Button& IconButton(GameObject& canvas, const char* name, const char* sprite, glm::vec2 corner,
                           glm::vec2 at, GameObject*& content) {
    auto& holder = Placed(canvas, (std::string(name) + "Content").c_str(), corner, at, {150, 150});
    ShowHidePanel::Pop(holder);
    content = &holder;
    auto& object = GameObject::CreateUI(name, &holder);
    object.rectTransform()->Stretch();
    Sprite(object, "panel", kOrange);
    auto& button = object.AddComponent<engine::Button>();
    auto& icon = GameObject::CreateUI("Icon", &object);
    icon.rectTransform()->Stretch();
    icon.rectTransform()->sizeDelta = {-36, -36};
    Sprite(icon, sprite).raycastTarget = false;
    return button;
}

void HintWidget(GameObject& canvas) {
    GameObject* content = nullptr;
    auto& button = IconButton(canvas, "hintButton", "hint", {1, 1}, {-330, -140}, content);
    auto& hint = content->AddComponent<HintUI>();
    hint.content = content;
    hint.hintButton = &button;
    hint.hintCountContent = &Badge(button.gameObject(), "hintCountContent", kCocoa);
    hint.hintCountText = &Text(*hint.hintCountContent, "hintCountText", "", 44, kCream);
    hint.hintRVContent = &AdBadge(button.gameObject(), "hintRVContent");
    hint.hintRVContent->SetActive(false);
}

// The wand offer under the goal counter (and the daily level's time, which sits there): a round
// button with the wand and an ad badge, and the bar below it that empties while the offer lasts.
void MagicWandWidget(GameObject& canvas, LevelCanvasVariableHolder& variables, bool belowTime) {
    auto& object = Placed(canvas, "MagicWandUI", {1, 1}, {-50, belowTime ? -420.0f : -300.0f}, {170, 200});
    auto& wand = object.AddComponent<MagicWandUI>();
    auto& content = GameObject::CreateUI("content", &object);
    content.rectTransform()->Stretch();
    ShowHidePanel::Pop(content);
    wand.content = &content;

    auto& buttonObject = Placed(content, "rvButton", {0.5f, 1}, {0, 0}, {160, 160});
    Sprite(buttonObject, "panel", kOrange);
    wand.rvButton = &buttonObject.AddComponent<engine::Button>();
    auto& icon = GameObject::CreateUI("Icon", &buttonObject);
    icon.rectTransform()->Stretch();
    icon.rectTransform()->sizeDelta = {-30, -30};
    Sprite(icon, "wand").raycastTarget = false;
    AdBadge(buttonObject, "adBadge");
    variables.wandButton = &buttonObject;

    auto& track = Placed(content, "fillBack", {0.5f, 0}, {0, 0}, {150, 22});
    Sprite(track, "panel", kCocoa).raycastTarget = false;
    auto& fill = Placed(track, "fillBar", {0, 0.5f}, {4, 0}, {142, 14});
    wand.fillBar = &Sprite(fill, "", kOrange);
    wand.fillBar->type = engine::Image::Type::Filled;
    wand.fillBar->raycastTarget = false;
    content.SetActive(false);
}

// The gear at the top left and the settings window it opens, with the way home.
void SettingsWidget(GameObject& canvas) {
    GameObject* buttonContent = nullptr;
    auto& openButton = IconButton(canvas, "openButton", "settings", {0, 1}, {40, -140}, buttonContent);
    auto& settingsObject = GameObject::CreateUI("GameplaySettingsUI", &canvas);
    settingsObject.rectTransform()->Stretch();
    auto& settings = settingsObject.AddComponent<GameplaySettingsUI>();
    settings.content = &settingsObject;
    settings.buttonContent = buttonContent;
    settings.openButton = &openButton;
    SettingsWindow window(settingsObject, settings);
    settings.homeButton = &window.AddButton("homeButton", "Home");
}

void ComboWidget(GameObject& canvas) {
    auto& object = Placed(canvas, "ComboUI", {0.5f, 1}, {0, -330}, {300, 140});
    auto& combo = object.AddComponent<ComboUI>();
    auto& content = GameObject::CreateUI("content", &object);
    content.rectTransform()->Stretch();
    combo.content = &content.AddComponent<engine::CanvasGroup>();
    combo.content->alpha = 0;
    content.transform().localScale = glm::vec3(0);
    Sprite(content, "panel", kCocoa).raycastTarget = false;
    combo.comboText = &Text(content, "comboText", "", 90, kOrange);
}

// A dimmed screen with its title, an advertisement's button (with the ad badge) and try again.
template <class Screen>
void FailScreen(GameObject& canvas, const char* name, const char* title, const char* watchText) {
    auto& failObject = GameObject::CreateUI(name, &canvas);
    failObject.rectTransform()->Stretch();
    auto& fail = failObject.AddComponent<Screen>();
    fail.content = &Panel(failObject, "content", kDim);
    auto& failTitle = Placed(*fail.content, "Title", {0.5f, 0.5f}, {0, 360}, {900, 200});
    Text(failTitle, "titleText", title, 110, kCream);
    fail.watchRVButton = &LabelledButton(*fail.content, "watchRVButton", watchText, {0, 100});
    AdBadge(fail.watchRVButton->gameObject(), "adBadge");
    fail.tryAgainButton = &LabelledButton(*fail.content, "tryAgainButton", "Try Again", {0, -120});
}

// The win and fail screens, switched off until the controller shows them.
void EndScreens(GameObject& canvas, const LevelLayout& layout) {
    auto& winObject = GameObject::CreateUI("WinUI", &canvas);
    winObject.rectTransform()->Stretch();
    auto& win = winObject.AddComponent<WinUI>();
    win.content = &Panel(winObject, "content", {1.0f, 0.95f, 0.82f, 0.92f});
    win.showAudio = engine::Engine::Current().resources().Load<AudioData>("Win");
    auto& winTitle = Placed(*win.content, "Title", {0.5f, 0.5f}, {0, 330}, {900, 200});
    Text(winTitle, "titleText", "Level Complete!", 110, kCocoa);
    auto& winIcon = Placed(*win.content, "Icon", {0.5f, 0.5f}, {0, 40}, {260, 260});
    Sprite(winIcon, "cathead").raycastTarget = false;
    auto& found = Placed(*win.content, "Found", {0.5f, 0.5f}, {0, -200}, {900, 120});
    Text(found, "foundText", fmt::format("{} cats found!", layout.points.size()), 70, kCocoa);
    win.timeText =
        &Text(Placed(*win.content, "Time", {0.5f, 0.5f}, {0, -330}, {900, 100}), "timeText", "", 64, kCocoa);
    win.newBestText = &Text(Placed(*win.content, "NewBest", {0.5f, 0.5f}, {0, -440}, {700, 100}),
                            "newBestText", "New best!", 64, kOrange);
    win.seedText =
        &Text(Placed(*win.content, "Seed", {0.5f, 0.5f}, {0, -540}, {700, 80}), "seedText", "", 48, kCocoa);

    FailScreen<FailUI>(canvas, "FailUI", "Out of lives!", "Revive");
}

// The daily level's time label at the top centre, shown and hidden with the rest of the heads-up
// elements.
void DailyTime(GameObject& canvasObject) {
    // At the top centre below the band, ending 390 pixels from the top (of 1920), as the
    // findability check expects: the lives and the wand's offer hold the places under the
    // counters. The combo label moves down below it.
    auto& timeObject = HudPanel(canvasObject, "LevelTimeUI", {0.5f, 1}, {0, -300});
    timeObject.rectTransform()->sizeDelta.y = 90;
    if (auto* combo = canvasObject.GetComponentInChildren<ComboUI>(true))
        combo->gameObject().rectTransform()->anchoredPosition.y = -410;
    auto& time = timeObject.AddComponent<LevelTimeUI>();
    time.content = &timeObject;
    HudIcon(timeObject, "clock");
    time.timeText = &BesideIcon(timeObject, "timeText");
    canvasObject.GetComponent<DailyLevelCanvas>()->hudElements.push_back(&timeObject);
}

// The level canvas: the top band's widgets, the miss layer, the settings window and the end
// screens, with the lives display the life-lost explanation points at.
template <class Canvas>
void LevelCanvas(GameObject& root, const char* name, const LevelLayout& layout) {
    auto& canvasObject = GameObject::CreateUI(name, &root);
    canvasObject.AddComponent<engine::Canvas>();
    canvasObject.AddComponent<kit::SafeAreaLayout>();
    canvasObject.AddComponent<engine::CanvasGroup>();
    auto& canvas = canvasObject.AddComponent<Canvas>();
    auto& variables = canvasObject.AddComponent<LevelCanvasVariableHolder>();

    // The miss markers sit below every widget.
    auto& missObject = GameObject::CreateUI("MissUI", &canvasObject);
    missObject.rectTransform()->Stretch();
    missObject.AddComponent<MissUI>().content = &missObject;

    // Settings and lives at the top left, cats found and the hint button at the top right.
    auto& lifeUI = HudPanel(canvasObject, "LifeUI", {0, 1}, {210, -160});
    auto& lives = lifeUI.AddComponent<LifeUI>();
    lives.content = &lifeUI;
    HudIcon(lifeUI, "heart");
    lives.lifeText = &BesideIcon(lifeUI, "lifeText");
    lives.lifeText->text = fmt::format("{}", layout.levelLifeCount);
    variables.lifeTextPos = &lives.lifeText->gameObject();
    variables.lifeUIContent = &lifeUI;
    variables.minusLifeFloatingViewSpawn =
        &Placed(canvasObject, "minusLifeFloatingViewSpawn", {0, 1}, {300, -310}, {10, 10});

    auto& goalUI = HudPanel(canvasObject, "GoalUI", {1, 1}, {-40, -160});
    auto& goal = goalUI.AddComponent<GoalUI>();
    goal.content = &goalUI;
    // The class's gold and brown read at about 3:1 on the cream card; deeper tones of the same
    // two hues read at 5:1 and more, and still tell the found count from the total.
    goal.counterTextFormat = "<color=#9E5A0C>{0}</color><color=#5C3A1E>/{1}</color>";
    HudIcon(goalUI, "cathead");
    goal.counterText = &BesideIcon(goalUI, "counterText");

    HintWidget(canvasObject);
    MagicWandWidget(canvasObject, variables, std::is_same_v<Canvas, DailyLevelCanvas>);
    ComboWidget(canvasObject);
    auto* hint = canvasObject.GetComponentInChildren<HintUI>(true);
    canvas.hudElements = {&goalUI, &lifeUI, hint->content};
    if constexpr (std::is_same_v<Canvas, DailyLevelCanvas>) DailyTime(canvasObject);
    // The settings window and the end screens over every heads-up widget.
    SettingsWidget(canvasObject);
    canvas.hudElements.push_back(
        canvasObject.GetComponentInChildren<GameplaySettingsUI>(true)->buttonContent);

    EndScreens(canvasObject, layout);
    canvasObject.AddComponent<LevelHealthLostAnimation>();
    ScreenMotion::Of("Level").Apply(canvasObject);
}

// The level's opening, timed by the layout.
template <class T>
void Intro(GameObject& root, const LevelLayout& layout) {
    auto& intro = Service<T>(root, "LevelIntro");
    intro.introDelay = layout.introDelay;
    intro.introCameraZoomStartScale = layout.introCameraZoomStartScale;
    intro.introCameraZoomEndScale = layout.introCameraZoomEndScale;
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
// The campaign level's scope and everything in it; returns its root.
GameObject& Gameplay(const LevelLayout& layout) {
    auto& root = GameObject::Create("GameplayLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<LevelServices>(LevelServices::Scope::Campaign);
    auto& controller = Service<GameplayLevelController>(root, "LevelController");
    controller.mainSceneData = SceneData{SceneNames::Menu};
    auto& resources = engine::Engine::Current().resources();
    for (auto& track : layout.music)
        if (auto music = resources.Load<AudioData>(track)) controller.randomOSTAudio.push_back(music);
    Services(root, layout);
    Service<LevelStopwatch>(root, "LevelStopwatch").levelId = layout.id;
    LevelCanvas<GameplayLevelCanvas>(root, "GameplayLevelCanvas", layout);
    Intro<GameplayLevelIntro>(root, layout);
    return root;
}

}  // namespace

void LevelScene::BuildGameplay(engine::Scene&, const LevelLayout& layout) {
    Gameplay(layout);
}

void LevelScene::BuildDaily(engine::Scene&, const LevelLayout& layout) {
    auto& root = GameObject::Create("DailyLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<LevelServices>(LevelServices::Scope::Daily);
    Service<DailyLevelController>(root, "LevelController").mainSceneData = SceneData{SceneNames::Menu};
    Services(root, layout);
    Service<LevelTimerManager>(root, "LevelTimerManager").levelTime = layout.levelTime;
    LevelCanvas<DailyLevelCanvas>(root, "DailyLevelCanvas", layout);
    // The time-out screen above the lives' fail screen.
    FailScreen<TimeFailUI>(root.GetComponentInChildren<DailyLevelCanvas>(true)->gameObject(), "TimeFailUI",
                           "Time's up!", "+60 seconds");
    Intro<DailyLevelIntro>(root, layout);
}

void LevelScene::RegisterGameplay(engine::SceneRegistry& registry, LevelLayout layout) {
    RegisterReplay(registry, layout);
    std::string name = layout.id;
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildGameplay));
}

// A replay: the level with the cats in the spots the session's seed draws (its own, for seed 0),
// painted for them, and keeping its finds in its own record.
void LevelScene::BuildReplay(engine::Scene&, const LevelLayout& layout, std::uint32_t seed) {
    auto& root = Gameplay(layout);
    root.GetComponentInChildren<FindManager>(true)->CanSave(false);
    root.GetComponentInChildren<LevelLifeManager>(true)->CanSave(false);
    auto& progress = GameObject::Create("ReplayProgress", &root).AddComponent<ReplayProgress>();
    progress.levelId = layout.id;
    progress.seed = seed;
}

void LevelScene::RegisterReplay(engine::SceneRegistry& registry, const LevelLayout& layout) {
    auto shared = std::make_shared<const LevelLayout>(layout);
    struct Prepared {
        std::uint32_t seed = 0;
        LevelLayout layout;
        std::any painted;
    };
    engine::SceneBuilder builder;
    builder.prepare = [shared](const std::function<void(float)>&) -> std::any {
        auto prepared = std::make_shared<Prepared>();
        prepared->seed = ReplaySession::DrawSeed();
        prepared->layout = ReplayDraw::Drawn(*shared, prepared->seed);
        const auto& paint = LevelScene::artHooks.paint;
        if (paint) prepared->painted = paint(prepared->layout);
        return prepared;
    };
    builder.build = [](engine::Scene& scene, std::any& prepared) {
        auto* held = std::any_cast<std::shared_ptr<Prepared>>(&prepared);
        if (!held || !*held) return;
        BuildReplay(scene, (*held)->layout, (*held)->seed);
        const auto& install = LevelScene::artHooks.install;
        if (install && (*held)->painted.has_value()) install(scene, (*held)->painted);
    };
    registry.Register(ReplayDraw::SceneName(layout.id), std::move(builder));
}

void LevelScene::RegisterDaily(engine::SceneRegistry& registry, LevelLayout layout) {
    std::string name = layout.id;
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildDaily));
}

namespace {
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Game, [] { LevelScene::artHooks = {}; });
}  // namespace

}  // namespace catnook
