#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopScalePreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Repeats a scale while shown.
class LoopScaleAnimation final : public TransformAnimation<LoopAnimationBase, Presets::LoopScalePreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
