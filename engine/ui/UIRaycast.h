#pragma once
// Which UI elements lie under a screen position: images and labels that are raycast targets,
// active, enabled, and not under a canvas group that stops blocking raycasts. An outermost canvas
// covers the whole screen; everything else is laid out inside its parent's rectangle.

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
    // The object's rectangle in screen pixels; an outermost canvas is the screen.
    static Rect ScreenRect(const GameObject& object);
};

}  // namespace engine
