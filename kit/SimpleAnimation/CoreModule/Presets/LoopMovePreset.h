#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Presets/LoopSettings.h"
#include "kit/SimpleAnimation/CoreModule/Presets/MovePreset.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Repeats the move. On a plain transform the callback and the reset run after every cycle (they
// belong to the move inside the cycle); on a rectangle once, after the last cycle.
class LoopMovePreset : public MovePreset, public LoopSettings {
public:
    engine::TweenPtr CreateTween(engine::Transform& transform, glm::vec3 defaultPosition,
                                 std::function<void()> onAnimationEndCallback) override;
    engine::TweenPtr CreateTween(engine::RectTransform& rectTransform, glm::vec3 defaultPosition,
                                 std::function<void()> onAnimationEndCallback) override;

    CATNOOK_FIELDS(LoopMovePreset, offset, setStartValues, moveType, moveTargetType, isResetValuesOnCompleted,
                   delayTime, animationTime, animationCurve, loopCount, loopType, delayBetweenLoop)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
