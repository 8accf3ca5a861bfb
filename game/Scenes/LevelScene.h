#pragma once
// Builds a level scene's scope and services: the campaign kind and the daily kind. (The level's
// picture, find points and camera values arrive with the level files.)

namespace engine {
class Scene;
}

namespace catnook {

struct LevelScene {
    static void BuildGameplay(engine::Scene& scene);
    static void BuildDaily(engine::Scene& scene);
};

}  // namespace catnook
