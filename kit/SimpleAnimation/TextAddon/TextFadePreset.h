#pragma once

#include <functional>

#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"
#include "kit/SimpleAnimation/CoreModule/Core/SetStartValuesType.h"

namespace Features::SimpleAnimation::TextAddon {

class TextAnimator;

// Fades a label's characters to targetAlpha one after another.
struct TextFadePreset {
    // Returned paused.
    engine::TweenPtr CreateTween(TextAnimator& animator, std::function<void()> onAnimationEndCallback);
    // Every character's alpha becomes startAlpha; its red, green and blue stay.
    void SetStartValues(TextAnimator& animator) const;

    float startAlpha = 0.0f;
    float targetAlpha = 0.0f;
    SetStartValuesType setStartValues = SetStartValuesType::OnAnimationStart;
    bool reverseCharOrder = false;
    ChangableFloat delayTime{0.0f};
    ChangableFloat animationTime{0.3f};
    float animationTimeMovePercent = 80.0f;
    ChangableCurve animationCurve;

    CATNOOK_FIELDS(TextFadePreset, startAlpha, targetAlpha, setStartValues, reverseCharOrder, delayTime,
                   animationTime, animationTimeMovePercent, animationCurve)
};

}  // namespace Features::SimpleAnimation::TextAddon
