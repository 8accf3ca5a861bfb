/*
 * Rounds vectors axis by axis, measures distance to a line and maps a growing index onto a
 * collection whose tail repeats.
 */
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "extensions/VectorExtensions.h"

namespace extensions {

namespace {
// rint rounds in the default mode, to nearest with halves to even.
int RoundHalfEven(float v) {
    return static_cast<int>(std::rint(v));
}
}  // namespace

glm::ivec2 VectorExtensions::RoundToInt(glm::vec2 v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y)};
}

glm::ivec3 VectorExtensions::RoundToInt(glm::vec3 v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)};
}

glm::ivec2 VectorExtensions::FloorToInt(glm::vec2 v) {
    // Floor comes before the cast because the cast alone truncates towards zero: -0.5 has to give
    // -1, not 0.
    return glm::ivec2(glm::floor(v));
}

glm::ivec3 VectorExtensions::FloorToInt(glm::vec3 v) {
    return glm::ivec3(glm::floor(v));
}

glm::ivec2 VectorExtensions::CeilToInt(glm::vec2 v) {
    return glm::ivec2(glm::ceil(v));
}

glm::ivec3 VectorExtensions::CeilToInt(glm::vec3 v) {
    return glm::ivec3(glm::ceil(v));
}

glm::vec2 VectorExtensions::Abs(glm::vec2 v) {
    return glm::abs(v);
}

glm::vec3 VectorExtensions::Abs(glm::vec3 v) {
    return glm::abs(v);
}

float VectorExtensions::DistanceToLine(glm::vec3 point, glm::vec3 lineStart, glm::vec3 lineEnd) {
    const glm::vec3 along = lineEnd - lineStart;
    // Two nearly equal points give no direction; d stays zero and the result is the distance to
    // lineStart.
    const glm::vec3 d = glm::length(along) <= 0.00001f ? glm::vec3(0) : glm::normalize(along);
    // t is not clamped to the segment: for a line from (0,0,0) to (2,0,0) and the point (5,3,0), t
    // is 5 and the distance 3.
    const float t = glm::dot(point - lineStart, d);
    return glm::length(point - (lineStart + t * d));
}

int VectorExtensions::ToCycledIndex(int index, int collectionSize, int cycleOffset) {
    if (index < collectionSize) return index % collectionSize;
    // With size 5 and offset 2, index 9 gives 2 + 7 % 3 = 3. An offset equal to the size would
    // divide by zero.
    return cycleOffset + (index - cycleOffset) % (collectionSize - cycleOffset);
}

}  // namespace extensions
