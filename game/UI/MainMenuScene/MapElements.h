#pragma once
// What the campaign map builds its cards and tiles from, at run time as well as with the scene: a
// child held by its own point at an anchor of its parent, and a label filling an object.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class MapElements {
public:
    // A child anchored at a point of its parent (0..1 each way), held there by the same point of
    // its own (its top left for {0, 1}).
    static engine::GameObject& Pinned(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                      glm::vec2 at, glm::vec2 size);
    // A label filling `object`, shrunk to fit, that takes no taps.
    static engine::Label& Text(engine::GameObject& object, float fontSize, glm::vec4 color, std::string text);
};

}  // namespace catnook
