/*
 * Turns a LevelLayout into a playable scene in two steps. Registering a level stores a builder
 * that shares one read-only copy of the layout; its prepare step asks the art hooks for a
 * painting, and its build step creates the scene's objects and then hands them that painting.
 * Campaign, daily and replay scenes share the same camera, cats, props and managers, all hung as
 * children of one root object that carries the scene context. Within a build, cats are made before
 * the props that hide them, because the two are linked by their index in the layout. A replay goes
 * through the campaign build with a drawn layout, then switches the campaign's saving off.
 */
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
#include "game/Systems/AccessibilitySystem/LastCatsCue.h"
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
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/MagicWandSystem/MagicWandManager.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplayProgress.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"

namespace catnook {

namespace {
using engine::GameObject;

// Each service gets a child object of its own under the root, so code holding only the root can
// reach it with GetComponentInChildren, as BuildReplay does.
template <class T>
T& Service(GameObject& root, const char* name) {
    return GameObject::Create(name, &root).template AddComponent<T>();
}

// The camera that shows the level and the rig that moves it: a look target followed by a
// virtual camera whose view stays inside the level's bounds.
void CameraRig(GameObject& root, GameplayLevelCameraController& controller, const LevelLayout& layout) {
    auto& cameraObject = GameObject::Create("Main Camera", &root);
    cameraObject.SetTag("MainCamera");
    // The camera stands at z -10, back from the z 0 plane on which the look target, the cats and
    // the props are placed.
    cameraObject.transform().localPosition = {layout.cameraStart, -10};
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = layout.startLensSize;

    auto& target = GameObject::Create("CameraLookTarget", &root);
    target.transform().localPosition = {layout.cameraStart, 0};

    auto& rigObject = GameObject::Create("VirtualCamera", &root);
    auto& rig = rigObject.AddComponent<engine::VirtualCamera>();
    // The rig follows the target and drives the camera, and the controller receives all three.
    // Camera and rig start from the same point and lens size, so the view has no jump to make when
    // the rig takes over.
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
    // The result must keep one entry per layout point, in order: InteractiveProps matches
    // points[i] to layout.points[i]. Sounds that fail to load are dropped, so the list may be
    // shorter than the layout's or empty, and every point shares the same loaded sounds.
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
        // Below the 20 given to a closed prop's look, so a cat behind a prop is drawn under it.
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
        // The layout gives a prop's bottom centre, while the object sits at the middle of its box.
        // A prop at {4, 1} with size {2, 3} has the box {3, 1, 2, 3}, so its object goes to {4,
        // 2.5}.
        object.transform().localPosition = {box.center(), 0};
        auto& prop = object.AddComponent<InteractiveProp>();
        prop.kind = InteractiveKind::Find(p.kind);
        prop.art = p.art;
        prop.box = box;
        // An unknown kind gives a null pointer here; the prop is still built, only without a
        // sound.
        if (prop.kind) prop.sound = resources.Load<AudioData>(prop.kind->sound);
        auto& look = GameObject::Create("Look", &object);
        // A negative width mirrors the drawing.
        look.transform().localScale = {p.flip ? -box.width : box.width, box.height, 1};
        prop.look = &look.AddComponent<engine::MeshRenderer>();
        // The art "town/door" becomes the look prefix followed by "town/door-closed".
        prop.look->art = std::string(InteractiveProp::kLookPrefix) + p.art + "-closed";
        prop.look->sortingOrder = 20;
        // Pushed in layout order without skipping any, because a cat's `behind` is an index into
        // this list.
        manager.allProps.push_back(&prop);
    }
    for (std::size_t i = 0; i < layout.points.size() && i < points.size(); ++i) {
        const int behind = layout.points[i].behind;
        // The negative test comes first, since -1 cast to an unsigned size would become a huge
        // number. With three props, a `behind` of 2 links the cat to the last one, while -1 and 3
        // leave it uncovered.
        if (behind < 0 || static_cast<std::size_t>(behind) >= manager.allProps.size()) continue;
        InteractiveProp* prop = manager.allProps[static_cast<std::size_t>(behind)];
        // The link is kept on both sides: the prop knows its cats and the cat knows its prop. A
        // change to one must be made to the other.
        prop->cats.push_back(points[i]);
        points[i]->coveringProp = prop;
    }
    // A separate pass after the linking, because a prop's list of cats is complete only once every
    // point has been looked at.
    for (auto* prop : manager.allProps) prop->HideCats();
    find.interactiveProps = &manager;
}

// The managers common to campaign and daily levels. The points must exist before InteractiveProps
// runs, and the caller adds what belongs to its own mode, such as the countdown or the stopwatch.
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
    Service<LastCatsCue>(root, "LastCatsCue");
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
    // Both callbacks hold the same layout through a shared pointer, so it outlives this call and
    // is not copied again for each one. It is const, so one build cannot alter what the next one
    // reads.
    auto shared = std::make_shared<const LevelLayout>(std::move(layout));
    engine::SceneBuilder builder;
    builder.prepare = [shared](const std::function<void(float)>&) -> std::any {
        // The hook is read when the scene is prepared, not when it is registered, so a backend may
        // set it after the levels are registered. Without a hook the result is an empty any, which
        // the build step takes as nothing to install.
        const auto& paint = LevelScene::artHooks.paint;
        return paint ? paint(*shared) : std::any();
    };
    builder.build = [shared, build](engine::Scene& scene, std::any& painted) {
        // The objects come first, so the scene is already filled when the painting is installed
        // into it.
        build(scene, *shared);
        const auto& install = LevelScene::artHooks.install;
        if (install && painted.has_value()) install(scene, painted);
    };
    return builder;
}
// The campaign level's scope and everything in it; returns its root.
GameObject& Gameplay(const LevelLayout& layout) {
    // The context and the campaign-scoped services go on the root before any child is created. The
    // root is returned so that a replay can adjust the finished level.
    auto& root = GameObject::Create("GameplayLevelServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<LevelServices>(LevelServices::Scope::Campaign);
    auto& controller = Service<GameplayLevelController>(root, "LevelController");
    controller.mainSceneData = SceneData{SceneNames::Menu};
    auto& resources = engine::Engine::Current().resources();
    // Tracks that fail to load are left out, so the controller's list holds only playable music
    // and may be empty.
    for (auto& track : layout.music)
        if (auto music = resources.Load<AudioData>(track)) controller.randomOSTAudio.push_back(music);
    Services(root, layout);
    Service<LevelStopwatch>(root, "LevelStopwatch").levelId = layout.id;
    LevelHud::BuildGameplay(root, layout);
    Intro<GameplayLevelIntro>(root, layout);
    return root;
}

}  // namespace

void LevelScene::BuildGameplay(engine::Scene&, const LevelLayout& layout) {
    Gameplay(layout);
}

// Follows the campaign's order with the daily scope, controller, canvas and intro. It adds the
// countdown, and sets up neither the stopwatch nor the layout's music list.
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
    // Must run before the layout is moved from below; it takes its own copy.
    RegisterReplay(registry, layout);
    // The id is copied out first because the next statement moves the layout away while evaluating
    // its arguments, in an order the language does not fix.
    std::string name = layout.id;
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildGameplay));
}

// A replay: the level with the cats in the spots the session's seed draws (its own, for seed 0),
// painted for them, and keeping its finds in its own record.
void LevelScene::BuildReplay(engine::Scene&, const LevelLayout& layout, std::uint32_t seed) {
    // Services has created both managers by the time Gameplay returns, so the lookups below find
    // them. Saving is turned off on each, and the finds are recorded under the level id together
    // with the seed.
    auto& root = Gameplay(layout);
    root.GetComponentInChildren<FindManager>(true)->CanSave(false);
    root.GetComponentInChildren<LevelLifeManager>(true)->CanSave(false);
    auto& progress = GameObject::Create("ReplayProgress", &root).AddComponent<ReplayProgress>();
    progress.levelId = layout.id;
    progress.seed = seed;
}

void LevelScene::RegisterReplay(engine::SceneRegistry& registry, const LevelLayout& layout) {
    auto shared = std::make_shared<const LevelLayout>(layout);
    // Carries one draw from prepare to build, so the cats are placed from the same layout that was
    // painted and the record gets the seed that produced it.
    struct Prepared {
        std::uint32_t seed = 0;
        LevelLayout layout;
        std::any painted;
    };
    engine::SceneBuilder builder;
    builder.prepare = [shared](const std::function<void(float)>&) -> std::any {
        // Held by shared pointer because std::any needs a copyable value, and copying the pointer
        // spares copying the layout and its painting.
        auto prepared = std::make_shared<Prepared>();
        // The seed is asked for at each prepare rather than at registration, so one registered
        // scene can show a different draw each time it is loaded.
        prepared->seed = ReplaySession::DrawSeed();
        prepared->layout = ReplayDraw::Drawn(*shared, prepared->seed);
        const auto& paint = LevelScene::artHooks.paint;
        if (paint) prepared->painted = paint(prepared->layout);
        return prepared;
    };
    builder.build = [](engine::Scene& scene, std::any& prepared) {
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, and then nothing is built.
        auto* held = std::any_cast<std::shared_ptr<Prepared>>(&prepared);
        if (!held || !*held) return;
        BuildReplay(scene, (*held)->layout, (*held)->seed);
        const auto& install = LevelScene::artHooks.install;
        if (install && (*held)->painted.has_value()) install(scene, (*held)->painted);
    };
    registry.Register(ReplayDraw::SceneName(layout.id), std::move(builder));
}

// Registers the daily scene alone under the layout's id, with no replay scene beside it. The id is
// copied before the move, as in RegisterGameplay.
void LevelScene::RegisterDaily(engine::SceneRegistry& registry, LevelLayout layout) {
    std::string name = layout.id;
    registry.Register(std::move(name), WithArt(std::move(layout), &BuildDaily));
}

namespace {
// Nothing reads this constant; initialising it is what registers the callback, which puts the art
// hooks back to empty when the game layer's state is reset.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Game, [] { LevelScene::artHooks = {}; });
}  // namespace

}  // namespace catnook
