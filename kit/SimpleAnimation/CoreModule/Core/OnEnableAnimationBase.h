/*
 * Gives show animations their common base by tying SimpleAnimationBase to the show helper.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

// Forward declarations only: the helper's header includes this one, so including it here would be
// circular.
class SimpleAnimationOnEnableHelper;
class OnEnableAnimationBase;

extern template class SimpleAnimationBase<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;

// Base of every show animation component.
class OnEnableAnimationBase
    : public SimpleAnimationBase<OnEnableAnimationBase, SimpleAnimationOnEnableHelper> {};

}  // namespace Features::SimpleAnimation
