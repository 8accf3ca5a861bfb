/*
 * Builds coin flips, colours, points and rotations on the shared generator, so seeding it repeats
 * their results too. RandomSign rests on RandomBool, and AddRandomRotation on AddRotation.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "extensions/Extensions.h"

namespace extensions {

bool Extensions::RandomBool(float probability) {
    // The strict comparison makes probability 0 always false, since no draw is below 0.
    return Random::Range(0.0f, 1.0f) < std::clamp(probability, 0.0f, 1.0f);
}

int Extensions::RandomSign(float probability) {
    return RandomBool(probability) ? 1 : -1;
}

int Extensions::RandomRangeWithout(int min, int max, int exclusion) {
    if (exclusion < min || exclusion > max) return Random::Range(min, max);
    // One value fewer to draw from; values at or above the excluded one step over it.
    const int r = Random::Range(min, max - 1);
    // For 0, 5 and exclusion 2 the draw is 0 to 3; 2 and 3 become 3 and 4, so 0, 1, 3 and 4 stay
    // equally likely.
    return r >= exclusion ? r + 1 : r;
}

glm::vec4 Extensions::RandomColor() {
    return {Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), 1.0f};
}

float Extensions::GetRandom(glm::vec2 range) {
    return Random::Range(range.x, range.y);
}

int Extensions::GetRandom(glm::ivec2 range) {
    return Random::Range(range.x, range.y);
}

glm::vec2 Extensions::GetRandomPositionInside(const engine::Rect& bounds) {
    return {Random::Range(bounds.x, bounds.x + bounds.width),
            Random::Range(bounds.y, bounds.y + bounds.height)};
}

glm::vec2 Extensions::AddRandomRotation(glm::vec2 vector, float maxAngleDegrees) {
    return AddRotation(vector, Random::Range(-maxAngleDegrees, maxAngleDegrees));
}

glm::vec2 Extensions::AddRotation(glm::vec2 vector, float angleDegrees) {
    // The vector is rebuilt from its angle and length: (1, 0) turned by 90 degrees gives about (0,
    // 1), and a zero vector stays zero.
    const float angle = std::atan2(vector.y, vector.x) + angleDegrees * static_cast<float>(M_PI) / 180.0f;
    return glm::length(vector) * glm::vec2(std::cos(angle), std::sin(angle));
}

}  // namespace extensions
