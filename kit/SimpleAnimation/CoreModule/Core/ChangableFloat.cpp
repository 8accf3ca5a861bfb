/*
 * Yields the fixed number or a random draw, as toggle says.
 */
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"

#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace Features::SimpleAnimation {

ChangableFloat::ChangableFloat(float value) : toggle(true), singleValue(value) {}

ChangableFloat::ChangableFloat(glm::vec2 range) : toggle(false), rangeValue(range) {}

// Two reads of a range can differ, so code that needs one number twice must keep the first.
float ChangableFloat::Value() const {
    return toggle ? singleValue : SimpleAnimationExtensions::GetRandom(rangeValue);
}

}  // namespace Features::SimpleAnimation
