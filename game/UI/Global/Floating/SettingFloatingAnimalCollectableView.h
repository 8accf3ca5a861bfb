#pragma once
// A new animal flying from its reward screen to the collection button along a bend of its own:
// a Catmull-Rom curve through a point drawn at random near the middle of the way.

#include <memory>

#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace catnook {

struct CollectableData;

class SettingFloatingAnimalCollectableView : public engine::Component {
public:
    static constexpr const char* kPrefabName = "SettingFloatingAnimalCollectableView";

    engine::GameObject* content = nullptr;
    // Played where the view lands; none when empty.
    std::string despawnParticlesPrefab = "FloatingBurst";
    engine::Image* icon = nullptr;
    std::shared_ptr<CollectableData> collectableData;

    void SetUp(std::shared_ptr<CollectableData> data);
    // Points in the overlay's layout units; `bend` is how far (layout units) the curve's middle
    // point may lie from the straight line's middle.
    void Animate(glm::vec2 startPoint, glm::vec2 endPoint, float duration, float startScale, float endScale,
                 float bend);
    // The middle point the last flight passed through.
    glm::vec2 BendPoint() const { return bendPoint; }

    static void BuildPrefab(engine::GameObject& root);

private:
    glm::vec2 bendPoint{0};
};

}  // namespace catnook
