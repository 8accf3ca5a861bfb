#pragma once
// A warning line that pops up at a screen point, waits, then drifts up while it fades and
// returns itself to its pool.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/object/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class WarningFloatingView : public engine::Component {
public:
    static constexpr const char* kPrefabName = "WarningFloatingView";
    // Its size, and how far it drifts up as it fades, in layout units.
    static constexpr glm::vec2 kSize{900, 150};
    static constexpr float kDrift = 300;

    engine::Label* warningText = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::string warningTextValue;

    void SetUp(const std::string& text);
    // startPoint is in the overlay's layout units, as its anchored position.
    void Animate(glm::vec3 startPoint);

    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook
