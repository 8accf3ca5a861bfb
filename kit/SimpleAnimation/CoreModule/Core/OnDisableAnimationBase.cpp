/*
 * Compiles the hide base's members once, with the helper's full definition in view.
 */
#include "kit/SimpleAnimation/CoreModule/Core/OnDisableAnimationBase.h"

#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationOnDisableHelper.h"

namespace Features::SimpleAnimation {

template class SimpleAnimationBase<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;

}  // namespace Features::SimpleAnimation
