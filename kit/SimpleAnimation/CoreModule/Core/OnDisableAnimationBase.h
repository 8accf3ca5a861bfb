/*
 * Binds the shared animation base to the hide helper, named here without its definition.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnDisableHelper;
class OnDisableAnimationBase;

// Must match the explicit instantiation in the .cpp, argument for argument, or linking fails for
// members used elsewhere.
extern template class SimpleAnimationBase<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;

// Base of every hide animation component.
class OnDisableAnimationBase
    : public SimpleAnimationBase<OnDisableAnimationBase, SimpleAnimationOnDisableHelper> {};

}  // namespace Features::SimpleAnimation
