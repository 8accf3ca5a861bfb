/*
 * Joins the graphic fade to the show-side base with a plain FadePreset, and adds nothing but its
 * default alphas.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/FadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Fades its graphic in from startAlpha.
class OnEnableFadeAnimation final : public FadeAnimation<OnEnableAnimationBase, Presets::FadePreset, true> {
public:
    // Left alone, the preset would run from alpha 0 to alpha 0; showing a graphic needs the target
    // at 1.
    OnEnableFadeAnimation() { settings = Presets::FadePreset(0.0f, 1.0f); }
};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
