#pragma once

#include <glm/vec2.hpp>

#include "engine/json/Field.h"

namespace Features::SimpleAnimation {

// A number in preset settings that is either fixed or drawn at random on every read, so a range
// gives each play its own duration or delay.
struct ChangableFloat {
    ChangableFloat() = default;
    ChangableFloat(float value);      // NOLINT: a single value
    ChangableFloat(glm::vec2 range);  // NOLINT: a range (min, max)

    // singleValue, or a new uniform draw between rangeValue.x and rangeValue.y (both included).
    float Value() const;
    operator float() const { return Value(); }  // NOLINT

    bool toggle = true;  // true: single value; false: range
    float singleValue = 0.0f;
    glm::vec2 rangeValue{0.0f, 0.0f};

    CATNOOK_FIELDS(ChangableFloat, toggle, singleValue, rangeValue)
};

}  // namespace Features::SimpleAnimation
