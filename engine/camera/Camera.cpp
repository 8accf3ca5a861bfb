/*
 * Converts between world, viewport and screen positions by scaling offsets from the camera's
 * position. Only that position is used, so turning the object does not turn the view.
 */
#include "engine/camera/Camera.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Screen.h"

namespace engine {

// Without a screen height the view counts as square, which avoids a division by zero.
float Camera::aspect() {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

// With size 5 on a 1600x800 screen the half width is 10, so a point 5 units right of the eye gets
// x = 5 / 20 + 0.5 = 0.75, or pixel 1200.
glm::vec3 Camera::WorldToViewportPoint(glm::vec3 worldPosition) const {
    glm::vec3 eye = transform().position();
    float halfHeight = orthographicSize;
    float halfWidth = HalfWidth();
    return {(worldPosition.x - eye.x) / (2 * halfWidth) + 0.5f,
            (worldPosition.y - eye.y) / (2 * halfHeight) + 0.5f, worldPosition.z - eye.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPosition) const {
    glm::vec3 v = WorldToViewportPoint(worldPosition);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

// Undoes WorldToScreenPoint: pixel 1200 of 1600 gives 0.75, then 0.25 * 20 = 5 units right of the
// eye. The z passed in is the depth from the camera. A screen side of zero maps to the view's
// centre.
glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPosition) const {
    glm::vec3 eye = transform().position();
    float vx = Screen::width() > 0 ? screenPosition.x / static_cast<float>(Screen::width()) : 0.5f;
    float vy = Screen::height() > 0 ? screenPosition.y / static_cast<float>(Screen::height()) : 0.5f;
    return {eye.x + (vx - 0.5f) * 2 * HalfWidth(), eye.y + (vy - 0.5f) * 2 * orthographicSize,
            eye.z + screenPosition.z};
}

}  // namespace engine
