#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Core/AnimateType.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"
#include "kit/SimpleAnimation/CoreModule/Core/SetStartValuesType.h"

namespace Features::SimpleAnimation::TextAddon {

class TextAnimator;

// Moves a label's characters one after another: in from offset (FromValue) or out to it (ToValue).
struct TextMovePreset {
    // Returned paused.
    engine::TweenPtr CreateTween(TextAnimator& animator, std::function<void()> onAnimationEndCallback);
    // Every character's offset becomes offset (FromValue) or (0, 0, 0) (ToValue).
    void SetStartValues(TextAnimator& animator) const;

    glm::vec3 offset{0.0f};
    SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
    AnimateType animateType = AnimateType::FromValue;
    bool reverseCharOrder = false;
    ChangableFloat delayTime{0.0f};
    ChangableFloat animationTime{0.3f};
    float animationTimeMovePercent = 80.0f;
    ChangableCurve animationCurve;

    CATNOOK_FIELDS(TextMovePreset, offset, setStartValues, animateType, reverseCharOrder, delayTime,
                   animationTime, animationTimeMovePercent, animationCurve)

private:
    glm::vec3 GetTargetOffset() const;
};

}  // namespace Features::SimpleAnimation::TextAddon
