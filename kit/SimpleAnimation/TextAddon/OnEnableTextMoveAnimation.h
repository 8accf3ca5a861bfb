#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextMovePreset.h"

namespace Features::SimpleAnimation::TextAddon {

// Moves its label's characters in one after another.
class OnEnableTextMoveAnimation final : public TextAnimation<OnEnableAnimationBase, TextMovePreset> {};

}  // namespace Features::SimpleAnimation::TextAddon
