/*
 * Starts every loop in the subtree, child helpers before own animations, without counting ends.
 */
#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"

namespace Features::SimpleAnimation {

template class SimpleAnimationHelper<LoopAnimationBase, SimpleAnimationLoopHelper>;

void SimpleAnimationLoopHelper::PlayAnimation(std::function<void()> onAnimationEndCallback) {
    // Each loop gets the same callback, so with three loops it is handed out three times.
    detail::ForEachLive(childHelpers,
                        [&](SimpleAnimationLoopHelper& h) { h.PlayAnimation(onAnimationEndCallback); });
    detail::ForEachLive(myAnimations, [&](LoopAnimationBase& a) { a.PlayAnimation(onAnimationEndCallback); });
}

}  // namespace Features::SimpleAnimation
