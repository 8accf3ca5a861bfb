#pragma once
// Building blocks of the kit's and the SDK's own popups (rate popup, consent popup), drawn in the
// game's look: a canvas of their own above the game's, a dimmed backdrop that takes every touch,
// a cream window, cocoa texts and buttons, all in the theme's palette.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace kit {

class PopupWidgets {
public:
    // A full-screen canvas drawn over the game's canvases, with a dim backdrop; returns the
    // backdrop, under which the windows go.
    static engine::GameObject& OverlayCanvas(engine::GameObject& root, int sortingOrder);
    // A centred window of the given size, in the game's cream panel.
    static engine::GameObject& Window(engine::GameObject& parent, const char* name, glm::vec2 size);
    // A UI child centred on the point `at` of its parent's centre.
    static engine::GameObject& Element(engine::GameObject& parent, const char* name, glm::vec2 at,
                                       glm::vec2 size);
    static engine::Label& Text(engine::GameObject& parent, const char* name, const char* text, glm::vec2 at,
                               glm::vec2 size, float fontSize);
    // A button of the given face colour, its caption in the theme's text colour for that face.
    static engine::Button& TextButton(engine::GameObject& parent, const char* name, const char* text,
                                      glm::vec2 at, glm::vec2 size, glm::vec4 color);
};

}  // namespace kit
