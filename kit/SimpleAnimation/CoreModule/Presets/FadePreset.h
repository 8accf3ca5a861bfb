#pragma once

#include <functional>

#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace Features::SimpleAnimation::CoreModule::Presets {

// Fades a graphic's colour alpha or a canvas group's alpha to targetAlpha. The start alpha is the
// component's to set before it builds.
class FadePreset {
public:
    FadePreset() = default;
    FadePreset(float startAlpha, float targetAlpha) : startAlpha(startAlpha), targetAlpha(targetAlpha) {}
    virtual ~FadePreset() = default;
    FadePreset(const FadePreset&) = default;
    FadePreset& operator=(const FadePreset&) = default;

    // Returned paused.
    virtual engine::TweenPtr CreateTween(engine::Graphic& graphic,
                                         std::function<void()> onAnimationEndCallback);
    // Also makes the group block raycasts when the fade starts and interactable when it ends.
    virtual engine::TweenPtr CreateTween(engine::CanvasGroup& canvasGroup,
                                         std::function<void()> onAnimationEndCallback);

    float startAlpha = 0.0f;
    float targetAlpha = 0.0f;
    ChangableFloat delayTime{0.0f};
    ChangableFloat animationTime{0.3f};
    ChangableCurve animationCurve;

    CATNOOK_FIELDS(FadePreset, startAlpha, targetAlpha, delayTime, animationTime, animationCurve)

protected:
    // The same builds left playing, for the loop variant to nest in its sequence.
    engine::TweenPtr Fade(engine::Graphic& graphic, std::function<void()> onAnimationEndCallback);
    engine::TweenPtr Fade(engine::CanvasGroup& canvasGroup, std::function<void()> onAnimationEndCallback);
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
