/*
 * Makes the single instantiation of the show animations' base, at a point where the helper's full
 * type is known.
 */
#include "kit/SimpleAnimation/CoreModule/Core/OnEnableAnimationBase.h"

#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

template class SimpleAnimationBase<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;

}  // namespace Features::SimpleAnimation
