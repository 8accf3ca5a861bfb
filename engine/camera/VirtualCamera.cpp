/*
 * Moves the rig's own transform toward the followed one and copies the result to the output
 * camera. SnapToTarget and Follow both end in Apply, so confinement and the hand-over happen in
 * one place. Follow damps from the transform's current position, which Apply has already confined
 * when there is a confiner, so no lag builds up beyond the bounds.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Confiner2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
float Approach(float from, float to, float damping, float dt) {
    if (damping <= 0 || dt <= 0) return to;
    // Frame-rate independent: the same share of the gap closes per second whatever the steps.
    float keep = std::exp(-dt * 4.6f / damping);  // ~99% of the gap closes in `damping` seconds
    // With damping 2 and dt 1, keep is exp(-2.3), about 0.1: going from 0 to 10 gives 10 - 10 *
    // 0.1 = 9.
    return to + (from - to) * keep;
}
}  // namespace

void VirtualCamera::SnapToTarget() {
    if (!follow) return;
    Apply(follow->position() + followOffset);
}

void VirtualCamera::Follow(float dt) {
    if (!follow) return;
    glm::vec3 desired = follow->position() + followOffset;
    glm::vec3 current = transform().position();
    Apply({Approach(current.x, desired.x, damping.x, dt), Approach(current.y, desired.y, damping.y, dt),
           desired.z});
}

void VirtualCamera::LateUpdate() {
    Follow(Time::deltaTime());
}

void VirtualCamera::Apply(glm::vec3 position) {
    if (auto* confiner = GetComponent<Confiner2D>()) {
        glm::vec2 half{orthographicSize * Camera::aspect(), orthographicSize};
        glm::vec2 c = confiner->Confine({position.x, position.y}, half);
        position.x = c.x;
        position.y = c.y;
    }
    transform().SetPosition(position);
    if (output) {
        output->transform().SetPosition(position);
        output->orthographicSize = orthographicSize;
    }
}

}  // namespace engine
