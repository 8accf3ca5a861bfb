#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ShakePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Shakes its object when shown.
class OnEnableShakeAnimation final : public TransformAnimation<OnEnableAnimationBase, Presets::ShakePreset> {
};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
