#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/RotateAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopRotatePreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Repeats a turn while shown.
class LoopRotateAnimation final : public RotateAnimation<LoopAnimationBase, Presets::LoopRotatePreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
