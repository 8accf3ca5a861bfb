#pragma once
// A claimed hint flying from the reward screen to the play button: it shrinks as it goes and
// returns itself to its pool on arrival, then tells the caller.

#include <functional>

#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class HintRewardFloatingView : public engine::Component {
public:
    static constexpr const char* kPrefabName = "HintRewardFloatingView";
    static constexpr float kFlightTime = 0.5f;

    engine::GameObject* content = nullptr;
    // Played where the view lands; none when empty.
    std::string despawnParticlesPrefab = "FloatingBurst";

    // Points in the overlay's layout units, as anchored positions.
    void Animate(glm::vec2 startPoint, glm::vec2 endPoint, std::function<void()> callback);

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook
