/*
 * Activates the object and leaves the playing and the completion count to ProcessAction.
 */
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

template class SimpleAnimationHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;
template class SimpleAnimationProcessableHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;

void SimpleAnimationOnEnableHelper::PlayAnimation(std::function<void()> onAnimationEndCallback) {
    // Must come first: ProcessAction lists the animations when called, so any that register during
    // activation are still included.
    gameObject().SetActive(true);
    ProcessAction(std::move(onAnimationEndCallback));
}

}  // namespace Features::SimpleAnimation
