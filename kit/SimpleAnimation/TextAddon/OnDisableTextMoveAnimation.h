#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimation.h"
#include "kit/SimpleAnimation/TextAddon/TextMovePreset.h"

namespace Features::SimpleAnimation::TextAddon {

// Moves its label's characters out one after another.
class OnDisableTextMoveAnimation final : public TextAnimation<OnDisableAnimationBase, TextMovePreset> {};

}  // namespace Features::SimpleAnimation::TextAddon
