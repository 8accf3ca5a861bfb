/*
 * Builds a tween that scales an object from startScale to targetScale. CreateTween pauses what
 * Scale builds; nothing restores the earlier scale at the end.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/ScalePreset.h"

#include <utility>

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PresetSteps.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr ScalePreset::CreateTween(engine::Transform& transform,
                                          std::function<void()> onAnimationEndCallback) {
    return Paused(Scale(transform, std::move(onAnimationEndCallback)));
}

engine::TweenPtr ScalePreset::Scale(engine::Transform& transform,
                                    std::function<void()> onAnimationEndCallback) {
    auto* target = &transform;
    // Written during the build, so the object already shows startScale while the tween is paused
    // or delayed. It must come before the tween, which takes its starting value from the getter,
    // not from startScale.
    target->localScale = startScale;
    auto tween = engine::Tweens::To([target] { return target->localScale; },
                                    [target](glm::vec3 s) { target->localScale = s; }, targetScale,
                                    animationTime.Value());
    animationCurve.ApplyTo(*tween).SetDelay(delayTime.Value());
    if (onAnimationEndCallback) tween->OnComplete(std::move(onAnimationEndCallback));
    return tween;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets
