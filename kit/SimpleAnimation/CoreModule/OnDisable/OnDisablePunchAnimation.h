#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/PunchPreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Punches its object before it is hidden.
class OnDisablePunchAnimation final
    : public TransformAnimation<OnDisableAnimationBase, Presets::PunchPreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
