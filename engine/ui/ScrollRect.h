#pragma once
// A scroll view: its content (a child larger than the viewport) follows drags along the allowed
// axes, keeps moving with the release speed and slows down (inertia), and is always clamped so
// the viewport shows only content. The viewport clips what lies outside it (give it a RectMask;
// Make builds both). Drags come from the event system in screen pixels.

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {

class GameObject;

class ScrollRect : public Component {
public:
    GameObject* content = nullptr;
    // Defaults to the scroll view's own object.
    GameObject* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The share of its speed the content keeps after one second of coasting.
    float decelerationRate = 0.135f;

    glm::vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    void BeginDrag(glm::vec2 screenPosition);
    void Drag(glm::vec2 screenPosition);
    void EndDrag();
    // Moves the content by a distance in layout units (the wheel), clamped.
    void ScrollBy(glm::vec2 delta);
    GameObject& Viewport() const { return viewport ? *viewport : gameObject(); }

protected:
    void LateUpdate() override;

private:
    // Moves the content back inside the clamp; returns the correction applied (layout units).
    glm::vec2 Clamp();

    bool dragging_ = false;
    glm::vec2 lastPointer_{0};
    glm::vec2 velocity_{0};
};

}  // namespace engine
