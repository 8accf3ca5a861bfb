/*
 * Wraps the plain shake tween in a sequence and repeats it, with one common delay ahead of the
 * first cycle instead of one per shake.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopShakePreset.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr LoopShakePreset::CreateTween(engine::Transform& transform,
                                              std::function<void()> onAnimationEndCallback) {
    // Each delay is read once, enabled or not, and only the largest is kept.
    const float startDelay = std::max({shakeScaleSettings.delay.Value(), shakeRotationSettings.delay.Value(),
                                       shakePositionSettings.delay.Value()});
    engine::TweenPtr shake;
    {
        // The three guards cover only the build. With delays of 0, 0.3 and 0.1 the loop waits 0.3
        // once, and the fields hold their configured values again after the block.
        DelayTakenOut noScaleDelay(shakeScaleSettings.delay);
        DelayTakenOut noRotationDelay(shakeRotationSettings.delay);
        DelayTakenOut noPositionDelay(shakePositionSettings.delay);
        // Names the base explicitly, since the virtual call would come straight back here. The
        // callback is kept for the sequence.
        shake = ShakePreset::CreateTween(transform, nullptr);
    }
    auto cycle = engine::Tweens::Sequence();
    cycle->Append(std::move(shake));
    if (onAnimationEndCallback) cycle->OnComplete(std::move(onAnimationEndCallback));
    Repeat(*cycle, startDelay);
    return cycle;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets
