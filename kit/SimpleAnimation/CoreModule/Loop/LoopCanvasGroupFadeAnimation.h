#pragma once

#include "kit/SimpleAnimation/CoreModule/Components/CanvasGroupFadeAnimation.h"
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"
#include "kit/SimpleAnimation/CoreModule/Presets/LoopFadePreset.h"

namespace Features::SimpleAnimation::CoreModule::LoopAnimations {

// Fades its canvas group to targetAlpha and back while shown.
class LoopCanvasGroupFadeAnimation final
    : public CanvasGroupFadeAnimation<LoopAnimationBase, Presets::LoopFadePreset, false> {};

}  // namespace Features::SimpleAnimation::CoreModule::LoopAnimations
