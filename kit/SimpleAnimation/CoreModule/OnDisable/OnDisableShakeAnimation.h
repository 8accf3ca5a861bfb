#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/ShakePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Shakes its object before it is hidden.
class OnDisableShakeAnimation final
    : public TransformAnimation<OnDisableAnimationBase, Presets::ShakePreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
