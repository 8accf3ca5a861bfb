#pragma once
// A small burst of gold sparks where a flying reward lands: the sparks spread out and fade, then
// the burst returns itself to its pool.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace catnook {

class FloatingBurst : public engine::Component {
public:
    static constexpr const char* kPrefabName = "FloatingBurst";

    float duration = 0.45f;
    float spread = 110;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::vector<engine::GameObject*> sparks;

    // Bursts at a point in its parent's layout units, as an anchored position.
    void Play(glm::vec2 at);
    // Spawns the named burst under `parent` at `at`; nothing for an empty name.
    static void SpawnAt(const std::string& prefab, engine::GameObject* parent, glm::vec2 at);

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook
