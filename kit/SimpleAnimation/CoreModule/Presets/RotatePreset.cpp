/*
 * Builds the tween that turns an object between its rest rotation and rest plus offset, in world
 * or local space. CreateTween pauses what Rotate builds; Rotate joins the bare turn from
 * CreateBaseTween with curve, delay, start values and completion action. Angles are added as Euler
 * degrees and become quaternions only when written or interpolated. The actions hold raw pointers
 * to the preset and the object, so both must outlive the tween.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/RotatePreset.h"

#include <utility>

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PresetMath.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PresetSteps.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr RotatePreset::CreateTween(engine::Transform& transform, glm::vec3 defaultRotation,
                                           std::function<void()> onAnimationEndCallback) {
    return Paused(Rotate(transform, defaultRotation, std::move(onAnimationEndCallback)));
}

engine::TweenPtr RotatePreset::Rotate(engine::Transform& transform, glm::vec3 defaultRotation,
                                      std::function<void()> onAnimationEndCallback) {
    auto* target = &transform;
    auto tween = CreateBaseTween(transform, defaultRotation);
    animationCurve.ApplyTo(*tween).SetDelay(delayTime.Value());
    // Until the delay has passed the object keeps the rotation it had. The action reads offset,
    // animateType and rotateSpace when it runs, not when it is built.
    if (setStartValues == SetStartValuesType::OnDelayEnd)
        tween->OnStart([this, target, defaultRotation] { SetStartValues(*target, defaultRotation); });
    tween->OnComplete(CompletionAction(transform, defaultRotation, std::move(onAnimationEndCallback)));
    return tween;
}

std::function<void()> RotatePreset::CompletionAction(engine::Transform& transform, glm::vec3 defaultRotation,
                                                     std::function<void()> onAnimationEndCallback) const {
    auto* target = &transform;
    // The reset flag is copied at build time, but the space written to is the rotateSpace found
    // when the run ends.
    return EndOfRun(std::move(onAnimationEndCallback), isResetValuesOnCompleted,
                    [this, target, defaultRotation] { ResetValues(*target, defaultRotation); });
}

glm::vec3 RotatePreset::GetDefaultRotation(const engine::Transform& transform) const {
    // The angles are only meaningful in the space they were read from, so rotateSpace must stay
    // the same until they are written back.
    return EulerDegrees(rotateSpace == RotateSpace::World ? transform.rotation() : transform.localRotation);
}

void RotatePreset::ResetValues(engine::Transform& transform, glm::vec3 defaultRotation) const {
    Write(transform, defaultRotation);
}

void RotatePreset::SetStartValues(engine::Transform& transform, glm::vec3 defaultRotation) const {
    // This must pick the same start as CreateBaseTween, or the object would jump when the turn
    // begins.
    Write(transform, animateType == AnimateType::FromValue ? defaultRotation + offset : defaultRotation);
}

void RotatePreset::Write(engine::Transform& transform, glm::vec3 eulerDegrees) const {
    const glm::quat rotation = FromEulerDegrees(eulerDegrees);
    if (rotateSpace == RotateSpace::World)
        transform.SetRotation(rotation);
    else
        transform.localRotation = rotation;
}

// Turns from the start rotation to the end rotation along the shorter arc; like the move, it
// starts from the start values rather than reading the object when the turn begins.
engine::TweenPtr RotatePreset::CreateBaseTween(engine::Transform& transform,
                                               glm::vec3 defaultRotation) const {
    auto* target = &transform;
    const bool from = animateType == AnimateType::FromValue;
    const glm::quat start = FromEulerDegrees(from ? defaultRotation + offset : defaultRotation);
    const glm::quat end = FromEulerDegrees(from ? defaultRotation : defaultRotation + offset);
    const bool world = rotateSpace == RotateSpace::World;
    // The tween runs a plain fraction from 0 to 1 and slerp turns it into a rotation. Only the two
    // end orientations count: from rest 0, an offset of 270 degrees about one axis shows as 90
    // degrees the other way, and 360 shows no turn.
    return engine::Tweens::FromTo(
        [target, start, end, world](float t) {
            const glm::quat rotation = glm::slerp(start, end, t);
            if (world)
                target->SetRotation(rotation);
            else
                target->localRotation = rotation;
        },
        0.0f, 1.0f, animationTime.Value());
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets
