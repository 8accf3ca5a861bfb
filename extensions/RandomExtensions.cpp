/*
 * Builds booleans, signs, colours, positions and rotations on top of Random::Range. Every draw
 * advances the shared generator, so the number and order of draws here affect the values that
 * follow.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "extensions/Random.h"
#include "extensions/RandomExtensions.h"

namespace extensions {

bool RandomExtensions::RandomBool(float probability) {
    // The strict comparison makes a probability of 0 or less never succeed.
    return Random::Range(0.0f, 1.0f) < std::clamp(probability, 0.0f, 1.0f);
}

int RandomExtensions::RandomSign(float probability) {
    return RandomBool(probability) ? 1 : -1;
}

int RandomExtensions::RandomRangeWithout(int min, int max, int exclusion) {
    if (exclusion < min || exclusion > max) return Random::Range(min, max);
    // One value fewer to draw from; values at or above the excluded one step over it.
    const int r = Random::Range(min, max - 1);
    // For min 0, max 5, exclusion 2, r is 0..3: 0 and 1 stay, 2 becomes 3 and 3 becomes 4, each
    // equally likely.
    return r >= exclusion ? r + 1 : r;
}

glm::vec4 RandomExtensions::RandomColor() {
    // Braces evaluate left to right, so red, green and blue take their draws in that order; alpha
    // is fixed at 1.
    return {Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), 1.0f};
}

float RandomExtensions::GetRandom(glm::vec2 range) {
    return Random::Range(range.x, range.y);
}

int RandomExtensions::GetRandom(glm::ivec2 range) {
    return Random::Range(range.x, range.y);
}

glm::vec2 RandomExtensions::GetRandomPositionInside(const engine::Rect& bounds) {
    return {Random::Range(bounds.x, bounds.x + bounds.width),
            Random::Range(bounds.y, bounds.y + bounds.height)};
}

glm::vec2 RandomExtensions::AddRandomRotation(glm::vec2 vector, float maxAngleDegrees) {
    return AddRotation(vector, Random::Range(-maxAngleDegrees, maxAngleDegrees));
}

glm::vec2 RandomExtensions::AddRotation(glm::vec2 vector, float angleDegrees) {
    // Works in polar form: the angle is changed and the length kept, so (1, 0) turned by 90
    // degrees becomes about (0, 1). A zero vector stays zero.
    const float angle = std::atan2(vector.y, vector.x) + angleDegrees * static_cast<float>(M_PI) / 180.0f;
    return glm::length(vector) * glm::vec2(std::cos(angle), std::sin(angle));
}

}  // namespace extensions
