#pragma once
// Which UI elements lie under a screen position: images and labels that are raycast targets,
// active, enabled, not clipped away by a rect mask above them, and not under a canvas group that
// stops blocking raycasts. An outermost canvas covers the whole screen; everything else is laid
// out inside its parent's rectangle, in layout units that the canvas's scaler maps to pixels.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/object/RectTransform.h"

namespace engine {

class GameObject;

class UIRaycast {
public:
    UIRaycast() = delete;

    // Hit objects, topmost first (higher canvas sorting order, then later in the hierarchy).
    static std::vector<GameObject*> RaycastAll(glm::vec2 screenPosition);
    // The object's rectangle in screen pixels; an outermost canvas is the screen, unless it is
    // laid out by its own rectangle.
    static Rect ScreenRect(const GameObject& object);
    // Screen pixels per layout unit for the object: its outermost canvas's scale (1 without one).
    static float ScaleOf(const GameObject& object);
    // Whether a rect mask above the object hides it at the screen position.
    static bool Clipped(const GameObject& object, glm::vec2 screenPosition);
};

}  // namespace engine
