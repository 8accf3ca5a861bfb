#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/RotateAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/RotatePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Turns its object out.
class OnDisableRotateAnimation final : public RotateAnimation<OnDisableAnimationBase, Presets::RotatePreset> {
};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
