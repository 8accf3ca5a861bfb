#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"

namespace Features::SimpleAnimation {

template class SimpleAnimationHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;
template class SimpleAnimationProcessableHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;

void SimpleAnimationOnDisableHelper::PlayAnimation(std::function<void()> onAnimationEndCallback) {
    // The run only completes while this helper exists, so `this` is safe here.
    ProcessAction([this, callback = std::move(onAnimationEndCallback)] {
        gameObject().SetActive(false);
        if (callback) callback();
    });
}

}  // namespace Features::SimpleAnimation
