#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/MoveAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopMovePreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Repeats a move while shown.
class LoopMoveAnimation final : public MoveAnimation<LoopAnimationBase, Presets::LoopMovePreset, false> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
