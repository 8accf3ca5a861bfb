/*
 * Ties the canvas group fade to the hide kind, so the hide helper counts it among the animations
 * that must end before the object is deactivated.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/CanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/FadePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Fades its canvas group out from startAlpha.
class OnDisableCanvasGroupFadeAnimation final
    : public CanvasGroupFadeAnimation<OnDisableAnimationBase, Presets::FadePreset, true> {
public:
    // Set in the body because settings belongs to a base class, which an initializer list here
    // could not reach.
    OnDisableCanvasGroupFadeAnimation() { settings = Presets::FadePreset(1.0f, 0.0f); }
};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
