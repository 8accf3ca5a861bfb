/*
 * Binds the shared animation base to the loop helper, which is only forward declared here.
 */
#pragma once

#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

class SimpleAnimationLoopHelper;
class LoopAnimationBase;

extern template class SimpleAnimationBase<LoopAnimationBase, SimpleAnimationLoopHelper>;

// Base of every loop animation component.
class LoopAnimationBase : public SimpleAnimationBase<LoopAnimationBase, SimpleAnimationLoopHelper> {};

}  // namespace Features::SimpleAnimation
