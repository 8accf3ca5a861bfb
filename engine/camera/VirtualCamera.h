#pragma once
// A follow camera: each LateUpdate it moves toward its look target (with damping), keeps the
// view inside its Confiner2D when its object has one, and hands position and lens size to the
// camera it drives. Moving the target is how gameplay code moves the view.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace engine {

class Camera;
class Transform;

class VirtualCamera : public Component {
public:
    // The object the view follows, and the camera that shows what this rig sees.
    Transform* follow = nullptr;
    Camera* output = nullptr;
    // Lens: half the view's height in world units.
    float orthographicSize = 5;
    // Seconds to close most of the gap to the target per axis (0: no lag).
    glm::vec2 damping{0.0f};
    // Added to the target position: the camera stands back along -z.
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};

    // Jumps to the target with no damping (scene start, teleports).
    void SnapToTarget();
    // Runs one step of following with the given delta; LateUpdate calls it with the frame's.
    void Follow(float dt);

protected:
    void Start() override { SnapToTarget(); }
    void LateUpdate() override;

private:
    void Apply(glm::vec3 position);
};

}  // namespace engine
