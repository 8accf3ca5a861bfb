/*
 * Wraps the plain punch tween in a sequence and repeats it, replacing three separate delays with
 * one in front of the loop.
 */
#include "kit/SimpleAnimation/CoreModule/Presets/LoopPunchPreset.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "kit/SimpleAnimation/CoreModule/Presets/DelayTakenOut.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

engine::TweenPtr LoopPunchPreset::CreateTween(engine::Transform& transform,
                                              std::function<void()> onAnimationEndCallback) {
    // Each delay is read once, enabled or not, and only the largest is kept.
    const float startDelay = std::max({punchScaleSettings.delay.Value(), punchRotationSettings.delay.Value(),
                                       punchPositionSettings.delay.Value()});
    engine::TweenPtr punch;
    {
        // Delays of 0.1, 0.5 and 0.2 give a startDelay of 0.5, while the punches are built with
        // all three fields at 0. The guards restore the fields when the block ends.
        DelayTakenOut noScaleDelay(punchScaleSettings.delay);
        DelayTakenOut noRotationDelay(punchRotationSettings.delay);
        DelayTakenOut noPositionDelay(punchPositionSettings.delay);
        // The qualified name is needed: a bare CreateTween would call this override again without
        // end.
        punch = PunchPreset::CreateTween(transform, nullptr);
    }
    auto cycle = engine::Tweens::Sequence();
    cycle->Append(std::move(punch));
    if (onAnimationEndCallback) cycle->OnComplete(std::move(onAnimationEndCallback));
    Repeat(*cycle, startDelay);
    return cycle;
}

}  // namespace Features::SimpleAnimation::CoreModule::Presets
