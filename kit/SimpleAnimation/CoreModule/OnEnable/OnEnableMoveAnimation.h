#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/MoveAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/MovePreset.h"

namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations {

// Moves its object in; the finished tween is kept.
class OnEnableMoveAnimation final : public MoveAnimation<OnEnableAnimationBase, Presets::MovePreset, true> {};

}  // namespace Features::SimpleAnimation::CoreModule::OnEnableAnimations
