#include "game/Scenes/LevelScene.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/LevelHud.h"
#include "game/Services/LevelServices.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/DailyLevelSystem/DailyLevelController.h"
#include "game/Systems/DailyLevelSystem/DailyLevelIntro.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/LevelHintManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/LevelsSystem/GameplayLevelIntro.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"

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
}  // namespace

void LevelScene::BuildGameplay(engine::Scene&, const LevelLayout& layout) {
    auto& root = GameObject::Create("GameplayLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<LevelServices>(LevelServices::Scope::Campaign);
    auto& controller = Service<GameplayLevelController>(root, "LevelController");
    controller.mainSceneData = SceneData{SceneNames::Menu};
    auto& resources = engine::Engine::Current().resources();
    for (auto& track : layout.music)
        if (auto music = resources.Load<AudioData>(track)) controller.randomOSTAudio.push_back(music);
    Services(root, layout);
    LevelHud::BuildGameplay(root, layout);
    Intro<GameplayLevelIntro>(root, layout);
}

void LevelScene::BuildDaily(engine::Scene&, const LevelLayout& layout) {
    auto& root = GameObject::Create("DailyLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<LevelServices>(LevelServices::Scope::Daily);
    Service<DailyLevelController>(root, "LevelController").mainSceneData = SceneData{SceneNames::Menu};
    Services(root, layout);
    Service<LevelTimerManager>(root, "LevelTimerManager").levelTime = layout.levelTime;
    LevelHud::BuildDaily(root, layout);
    Intro<DailyLevelIntro>(root, layout);
}

void LevelScene::RegisterGameplay(engine::SceneRegistry& registry, LevelLayout layout) {
    std::string name = layout.id;
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildGameplay));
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
