#pragma once

#include <functional>

#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnDisableHelper;

extern template class SimpleAnimationHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;
extern template class SimpleAnimationProcessableHelper<OnDisableAnimationBase,
                                                       SimpleAnimationOnDisableHelper>;

// The hide helper: plays the hide animations of its subtree, then deactivates its object. A parent
// therefore goes inactive only after every descendant's subtree has ended.
class SimpleAnimationOnDisableHelper
    : public SimpleAnimationProcessableHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper> {
public:
    void PlayAnimation(std::function<void()> onAnimationEndCallback) override;
};

}  // namespace Features::SimpleAnimation
