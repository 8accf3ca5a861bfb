#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/RotateAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/RotatePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Turns its object in.
class OnEnableRotateAnimation final : public RotateAnimation<OnEnableAnimationBase, Presets::RotatePreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
