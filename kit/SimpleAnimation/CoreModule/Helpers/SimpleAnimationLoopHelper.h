#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationLoopHelper;

extern template class SimpleAnimationHelper<LoopAnimationBase, SimpleAnimationLoopHelper>;

// The loop helper: starts the loops of its subtree. Loops have no end to wait for, so the
// callback is handed to every loop as it is.
class SimpleAnimationLoopHelper : public SimpleAnimationHelper<LoopAnimationBase, SimpleAnimationLoopHelper> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation
