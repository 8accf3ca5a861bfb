#pragma once
// Random values from the shared generator (Random.h): a float drawn between a and b includes
// both ends, an integer includes a and excludes b.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/RectTransform.h"

namespace extensions {

class RandomExtensions {
public:
    RandomExtensions() = delete;

    static bool RandomBool(float probability = 0.5f);
    static int RandomSign(float probability = 0.5f);
    // An integer in [min, max) other than exclusion; a plain draw when exclusion is outside.
    static int RandomRangeWithout(int min, int max, int exclusion);
    static glm::vec4 RandomColor();
    static float GetRandom(glm::vec2 range);
    static int GetRandom(glm::ivec2 range);
    static glm::vec2 GetRandomPositionInside(const engine::Rect& bounds);
    static glm::vec2 AddRandomRotation(glm::vec2 vector, float maxAngleDegrees);
    static glm::vec2 AddRotation(glm::vec2 vector, float angleDegrees);
};

}  // namespace extensions
