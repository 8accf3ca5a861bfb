#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ScalePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Scales its object from startScale to targetScale before it is hidden.
class OnDisableScaleAnimation final
    : public TransformAnimation<OnDisableAnimationBase, Presets::ScalePreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
