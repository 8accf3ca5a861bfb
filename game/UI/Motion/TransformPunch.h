#pragma once
// A punch of one transform that can be played again before it ends: the new punch starts from
// the look the first one started from, so quick repeats never drift the transform.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace catnook {

class TransformPunch {
public:
    // Plays the preset on the transform, linked to `owner` (killed with it).
    void Play(const Features::SimpleAnimation::CoreModule::Presets::PunchPreset& preset,
              engine::Transform& transform, const engine::Component& owner);
    // Ends a running punch at the look it started from.
    void Stop(engine::Transform& transform);
    bool IsPlaying() const;

private:
    engine::TweenPtr tween_;
    glm::vec3 restScale_{1.0f};
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace catnook
