#pragma once

namespace Features::SimpleAnimation {

// When an animation writes its start value.
enum class SetStartValuesType {
    OnAnimationStart = 0,  // at once, when played
    OnDelayEnd = 1,        // when its delay has run out
};

}  // namespace Features::SimpleAnimation
