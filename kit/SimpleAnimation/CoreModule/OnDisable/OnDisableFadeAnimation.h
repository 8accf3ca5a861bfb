/*
 * Ties the graphic fade to the hide kind, so its end is awaited before the object goes inactive.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/FadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Fades its graphic out from startAlpha.
class OnDisableFadeAnimation final : public FadeAnimation<OnDisableAnimationBase, Presets::FadePreset, true> {
public:
    // Runs after the base is built, so these values replace whatever settings held by default.
    OnDisableFadeAnimation() { settings = Presets::FadePreset(1.0f, 0.0f); }
};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
