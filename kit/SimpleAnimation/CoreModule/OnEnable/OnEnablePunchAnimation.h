#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Punches its object when shown.
class OnEnablePunchAnimation final : public TransformAnimation<OnEnableAnimationBase, Presets::PunchPreset> {
};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
