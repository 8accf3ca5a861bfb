#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ScalePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Scales its object from startScale to targetScale.
class OnEnableScaleAnimation final : public TransformAnimation<OnEnableAnimationBase, Presets::ScalePreset> {
};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
