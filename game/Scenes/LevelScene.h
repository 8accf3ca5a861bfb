#pragma once
// Builds a level scene from its layout: the scope and services (campaign or daily kind), the
// camera rig confined to the level, the find points, and the level canvas.

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "game/Scenes/LevelLayout.h"

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace catnook {

// Painted level art: a backend with a screen sets these. paint runs in the scene's preparation
// step (a worker thread during an asynchronous load) and must not touch the object model;
// install runs on the main thread once the scene is built.
struct LevelArtHooks {
    std::function<std::any(const LevelLayout&)> paint;
    std::function<void(engine::Scene&, std::any& painted)> install;
};

struct LevelScene {
    // Read at each load; set before the game starts (and after a process-state reset, which
    // clears them).
    static inline LevelArtHooks artHooks{};

    static void BuildGameplay(engine::Scene& scene, const LevelLayout& layout);
    static void BuildDaily(engine::Scene& scene, const LevelLayout& layout);
    static void BuildReplay(engine::Scene& scene, const LevelLayout& layout, std::uint32_t seed);
    // Registers the layout's scene under its id (replacing an earlier one of that name), and the
    // scene of its replays.
    static void RegisterGameplay(engine::SceneRegistry& registry, LevelLayout layout);
    static void RegisterReplay(engine::SceneRegistry& registry, const LevelLayout& layout);
    static void RegisterDaily(engine::SceneRegistry& registry, LevelLayout layout);
};

}  // namespace catnook
