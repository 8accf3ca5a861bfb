/*
 * Runs one punch at a time on a transform and remembers the scale, position and rotation it had
 * before. Play calls Stop first, so the pose it records is the resting one and not one caught in
 * the middle of a punch.
 */
#include "game/UI/Motion/TransformPunch.h"

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace catnook {

bool TransformPunch::IsPlaying() const {
    return tween_ && tween_->IsActive() && !tween_->IsComplete();
}

void TransformPunch::Stop(engine::Transform& transform) {
    // After a punch has ended, the saved pose may be out of date; writing it back would undo moves
    // made since.
    if (!IsPlaying()) return;
    tween_->Kill();
    tween_.reset();
    transform.localScale = restScale_;
    transform.localPosition = restPosition_;
    transform.localRotation = restRotation_;
}

void TransformPunch::Play(const Features::SimpleAnimation::CoreModule::Presets::PunchPreset& preset,
                          engine::Transform& transform, const engine::Component& owner) {
    Stop(transform);
    restScale_ = transform.localScale;
    restPosition_ = transform.localPosition;
    restRotation_ = transform.localRotation;
    Features::SimpleAnimation::CoreModule::Presets::PunchPreset copy = preset;
    tween_ = copy.CreateTween(transform, {});
    if (tween_) tween_->SetLink(owner);
}

}  // namespace catnook
