#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnEnableHelper;

extern template class SimpleAnimationHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;
extern template class SimpleAnimationProcessableHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;

// The show helper: activates its object, then plays the show animations of its subtree.
class SimpleAnimationOnEnableHelper
    : public SimpleAnimationProcessableHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation
