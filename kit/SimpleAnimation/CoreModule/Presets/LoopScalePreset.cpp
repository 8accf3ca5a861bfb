/*
 * Repeats the plain scale in a sequence that carries the start delay and the callback.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopScalePreset.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr LoopScalePreset::CreateTween(engine::Transform& transform,
                                              std::function<void()> onAnimationEndCallback) {
    // Read ahead of the block below, where the field is 0 until noDelay is destroyed.
    const float startDelay = delayTime.Value();
    engine::TweenPtr scale;
    {
        DelayTakenOut noDelay(delayTime);
        // No callback goes to the inner scale; it is set on the sequence instead, so it waits for
        // the last cycle.
        scale = Scale(transform, nullptr);
    }
    auto cycle = engine::Tweens::Sequence();
    cycle->Append(std::move(scale));
    if (onAnimationEndCallback) cycle->OnComplete(std::move(onAnimationEndCallback));
    Repeat(*cycle, startDelay);
    return cycle;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets
