/*
 * Compiles the loop base's members once, here, where the helper is a complete type.
 */
#include "kit/SimpleAnimation/CoreModule/Core/LoopAnimationBase.h"

#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationLoopHelper.h"

namespace Features::SimpleAnimation {

template class SimpleAnimationBase<LoopAnimationBase, SimpleAnimationLoopHelper>;

}  // namespace Features::SimpleAnimation
