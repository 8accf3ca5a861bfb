#pragma once
// An orthographic camera looking down +z from its object's position. The view is
// 2 * orthographicSize world units high and as wide as the screen's aspect asks; screen
// positions are pixels with the origin at the bottom left, viewport positions 0..1.

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;

    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPosition) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPosition) const;
    // z is the distance in front of the camera along its view.
    glm::vec3 WorldToViewportPoint(glm::vec3 worldPosition) const;
    // Width over height of the screen the camera renders to.
    static float aspect();
    // Half the view's width in world units.
    float HalfWidth() const { return orthographicSize * aspect(); }
};

}  // namespace engine
