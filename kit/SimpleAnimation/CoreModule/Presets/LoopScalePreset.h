/*
 * Joins ScalePreset's build with the repeat settings of LoopSettings.
 */
#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Presets/LoopSettings.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ScalePreset.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Repeats the scale from startScale to targetScale.
class LoopScalePreset : public ScalePreset, public LoopSettings {
public:
    // The callback runs once after the last cycle, not after each scale.
    engine::TweenPtr CreateTween(engine::Transform& transform,
                                 std::function<void()> onAnimationEndCallback) override;

    // Lists the fields of both bases together; a field new to either has to be added here to be
    // included.
    CATNOOK_FIELDS(LoopScalePreset, startScale, targetScale, delayTime, animationTime, animationCurve,
                   loopCount, loopType, delayBetweenLoop)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
