/*
 * Joins the canvas group fade to the show-side base with a plain FadePreset, and adds nothing but
 * its default alphas.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/CanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Fades its canvas group in from startAlpha.
class OnEnableCanvasGroupFadeAnimation final
    : public CanvasGroupFadeAnimation<OnEnableAnimationBase, Presets::FadePreset, true> {
public:
    // FadePreset's own default is 0 for both alphas, a fade from 0 to 0, so the target is raised
    // to 1 here.
    OnEnableCanvasGroupFadeAnimation() { settings = Presets::FadePreset(0.0f, 1.0f); }
};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
