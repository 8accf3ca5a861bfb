#pragma once
// The menu screens' building blocks built at run time as well as by the scene: UI children
// anchored on their parent, pictures, labels and the menu's palette.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

class MenuElements {
public:
    // Cream panels, cocoa text, coral for the main action, teal for the secondary one, grey for
    // what is locked.
    static constexpr glm::vec4 kCream{1.0f, 0.95f, 0.84f, 1};
    static constexpr glm::vec4 kCocoa{0.36f, 0.22f, 0.15f, 1};
    static constexpr glm::vec4 kCoral{0.96f, 0.42f, 0.38f, 1};
    static constexpr glm::vec4 kTeal{0.18f, 0.6f, 0.6f, 1};
    static constexpr glm::vec4 kLocked{0.55f, 0.6f, 0.62f, 1};
    static constexpr glm::vec4 kDim{0.2f, 0.16f, 0.26f, 0.75f};

    // A child anchored at a point of its parent (0..1 each way), centred there.
    static engine::GameObject& Element(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                       glm::vec2 at, glm::vec2 size);
    // The same, held by its own point at the anchor (its top left for {0, 1}).
    static engine::GameObject& Pinned(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                      glm::vec2 at, glm::vec2 size);
    static engine::Image& Picture(engine::GameObject& object, const std::string& sprite, glm::vec4 color,
                                  bool raycast = false);
    // A label filling `object`, shrunk to fit, that takes no taps.
    static engine::Label& Text(engine::GameObject& object, float fontSize, glm::vec4 color, std::string text);
};

}  // namespace catnook
