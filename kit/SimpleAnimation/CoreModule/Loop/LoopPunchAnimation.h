#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/TransformAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopPunchPreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Repeats a punch while shown.
class LoopPunchAnimation final : public TransformAnimation<LoopAnimationBase, Presets::LoopPunchPreset> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
