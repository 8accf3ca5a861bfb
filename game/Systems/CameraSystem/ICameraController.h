#pragma once
// The level camera as the level's services see it: the camera that shows the level, the input
// switch, glides and zoom.

#include <functional>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

namespace catnook {

class ICameraController {
public:
    virtual ~ICameraController() = default;

    virtual engine::Camera* MainCamera() const = 0;
    virtual void Initialize() = 0;
    virtual void CanControll(bool isCan) = 0;
    // Glides the view to a world position over time seconds, then calls back.
    virtual void LookAt(glm::vec3 position, float time, std::function<void()> callback) = 0;
    // Whether the world point is in view (edges included).
    virtual bool IsLookPoint(glm::vec3 worldPoint) const = 0;
    virtual void SetZoom(float targetZoom) = 0;
    virtual void SetZoom(float targetZoom, float time) = 0;
    virtual void SetZoomWithClamp(float targetZoom, float time) = 0;
    virtual void SetZoomNormalized(float normalizedValue, float time) = 0;
    virtual void SetZoomNormalizedWithClamp(float normalizedValue, float time) = 0;
};

}  // namespace catnook
