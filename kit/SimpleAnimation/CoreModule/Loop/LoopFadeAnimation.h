#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/FadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopFadePreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Fades its graphic to targetAlpha and back while shown.
class LoopFadeAnimation final : public FadeAnimation<LoopAnimationBase, Presets::LoopFadePreset, false> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
