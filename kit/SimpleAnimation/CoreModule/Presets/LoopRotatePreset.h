#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Presets/LoopSettings.h"
#include "kit/SimpleAnimation/CoreModule/Presets/RotatePreset.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Repeats the turn; the callback and the reset run once, after the last cycle.
class LoopRotatePreset : public RotatePreset, public LoopSettings {
public:
    engine::TweenPtr CreateTween(engine::Transform& transform, glm::vec3 defaultRotation,
                                 std::function<void()> onAnimationEndCallback) override;

    CATNOOK_FIELDS(LoopRotatePreset, offset, setStartValues, rotateSpace, animateType,
                   isResetValuesOnCompleted, delayTime, animationTime, animationCurve, loopCount, loopType,
                   delayBetweenLoop)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
