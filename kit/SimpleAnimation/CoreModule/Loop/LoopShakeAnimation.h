#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopShakePreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Repeats a shake while shown.
class LoopShakeAnimation final : public TransformAnimation<LoopAnimationBase, Presets::LoopShakePreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
