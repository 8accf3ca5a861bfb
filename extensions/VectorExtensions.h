#pragma once
// Vectors and ranges: rounding to whole numbers, per-axis edits, range tests, distances and
// cycled indices.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace extensions {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static glm::ivec2 RoundToInt(glm::vec2 v);
    static glm::ivec3 RoundToInt(glm::vec3 v);
    static glm::ivec2 FloorToInt(glm::vec2 v);
    static glm::ivec3 FloorToInt(glm::vec3 v);
    static glm::ivec2 CeilToInt(glm::vec2 v);
    static glm::ivec3 CeilToInt(glm::vec3 v);
    static glm::vec2 Abs(glm::vec2 v);
    static glm::vec3 Abs(glm::vec3 v);
    static glm::vec3 Divide(glm::vec3 a, glm::vec3 b) { return a / b; }
    static glm::vec3 Multiply(glm::vec3 a, glm::vec3 b) { return a * b; }
    static glm::vec3 WithX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 WithY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 WithZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec2 WithX(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 WithY(glm::vec2 v, float y) { return {v.x, y}; }
    // range.x <= value <= range.y
    static bool Contains(glm::vec2 range, float value) { return range.x <= value && value <= range.y; }
    static bool Contains(glm::ivec2 range, int value) { return range.x <= value && value <= range.y; }
    // Distance to the infinite line through the two points.
    static float DistanceToLine(glm::vec3 point, glm::vec3 lineStart, glm::vec3 lineEnd);
    // Items before cycleOffset are visited once, the rest repeat: size 5, offset 2 maps 5..8 to 2, 3, 4, 2.
    static int ToCycledIndex(int index, int collectionSize, int cycleOffset);
};

}  // namespace extensions
