#pragma once

#include "engine/json/Field.h"

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time) on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    CATNOOK_FIELDS(Keyframe, time, value, inTangent, outTangent)
};

}  // namespace engine
