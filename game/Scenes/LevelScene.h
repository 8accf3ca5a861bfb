#pragma once
// Builds a level scene from its layout: the scope and services (campaign or daily kind), the
// camera rig confined to the level, the find points, and the level canvas.

#include <string>

#include "game/Scenes/LevelLayout.h"

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace catnook {

struct LevelScene {
    static void BuildGameplay(engine::Scene& scene, const LevelLayout& layout);
    static void BuildDaily(engine::Scene& scene, const LevelLayout& layout);
    // Registers the layout's scene under its id (replacing an earlier one of that name).
    static void RegisterGameplay(engine::SceneRegistry& registry, LevelLayout layout);
    static void RegisterDaily(engine::SceneRegistry& registry, std::string name, LevelLayout layout);
};

}  // namespace catnook
