#pragma once
// The pieces the level's heads-up display and end screens are built of, in the theme's colours
// and sizes: placed elements, tinted sprites, texts filling their parent, captioned buttons and
// the badges at a button's corner.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

struct LevelElements {
    // An end screen's wash: over the whole screen, the banner's strip included, taking every tap.
    static engine::GameObject& Wash(engine::GameObject& parent, const char* name, glm::vec4 color);
    // A UI element of a given size placed relative to an anchor of its parent (and pivoted there).
    static engine::GameObject& Placed(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                      glm::vec2 at, glm::vec2 size);
    static engine::Image& Sprite(engine::GameObject& object, const char* sprite,
                                 glm::vec4 color = {1, 1, 1, 1});
    // A label filling its parent, shrunk to fit; its size is scaled by the theme's text scale.
    static engine::Label& Text(engine::GameObject& parent, const char* name, const std::string& text,
                               float size, glm::vec4 color);
    // A button of a face colour with its caption in the text colour the theme pairs with it.
    static engine::Button& LabelledButton(engine::GameObject& parent, const char* name, const char* text,
                                          glm::vec2 at, glm::vec4 face);
    // A small round badge at a button's corner.
    static engine::GameObject& Badge(engine::GameObject& button, const char* name, glm::vec4 color);
    // The cream badge of a button that plays an advertisement.
    static engine::GameObject& AdBadge(engine::GameObject& button, const char* name);
};

}  // namespace catnook
