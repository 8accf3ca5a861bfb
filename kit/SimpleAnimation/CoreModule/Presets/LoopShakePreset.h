#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Presets/LoopSettings.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ShakePreset.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Repeats the shakes together; the cycles start after the largest of the three delays.
class LoopShakePreset : public ShakePreset, public LoopSettings {
public:
    engine::TweenPtr CreateTween(engine::Transform& transform,
                                 std::function<void()> onAnimationEndCallback) override;

    CATNOOK_FIELDS(LoopShakePreset, isShakeScaleEnabled, shakeScaleSettings, isShakeRotationEnabled,
                   shakeRotationSettings, isShakePositionEnabled, shakePositionSettings, loopCount, loopType,
                   delayBetweenLoop)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
