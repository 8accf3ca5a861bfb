#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Presets/LoopSettings.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Repeats the punches together; the cycles start after the largest of the three delays.
class LoopPunchPreset : public PunchPreset, public LoopSettings {
public:
    engine::TweenPtr CreateTween(engine::Transform& transform,
                                 std::function<void()> onAnimationEndCallback) override;

    CATNOOK_FIELDS(LoopPunchPreset, isPunchScaleEnabled, punchScaleSettings, isPunchRotationEnabled,
                   punchRotationSettings, isPunchPositionEnabled, punchPositionSettings, loopCount, loopType,
                   delayBetweenLoop)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
