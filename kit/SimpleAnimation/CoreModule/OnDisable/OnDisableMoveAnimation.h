#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/MoveAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/MovePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations {

// Moves its object out.
class OnDisableMoveAnimation final
    : public MoveAnimation<OnDisableAnimationBase, Presets::MovePreset, false> {};

}  // namespace Features::SimpleAnimation::CoreModule::OnDisableAnimations
