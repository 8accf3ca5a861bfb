#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopSettings.h"

namespace Features::SimpleAnimation::CoreModule::Presets {

// Fades to targetAlpha and back to startAlpha, over and over; the callback comes after every fade
// back.
class LoopFadePreset : public FadePreset, public LoopSettings {
public:
    using FadePreset::FadePreset;

    engine::TweenPtr CreateTween(engine::Graphic& graphic,
                                 std::function<void()> onAnimationEndCallback) override;
    engine::TweenPtr CreateTween(engine::CanvasGroup& canvasGroup,
                                 std::function<void()> onAnimationEndCallback) override;

    CATNOOK_FIELDS(LoopFadePreset, startAlpha, targetAlpha, delayTime, animationTime, animationCurve,
                   loopCount, loopType, delayBetweenLoop)
};

}  // namespace Features::SimpleAnimation::CoreModule::Presets
