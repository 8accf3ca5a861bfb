#pragma once
// The pieces the menu's screens are built of, in the theme's colours and sizes: centred texts,
// buttons with their caption, windows over the menu, panels that pop, bars and reward cards.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class ScrollRect;
}  // namespace engine

namespace catnook {

struct MenuElements {
    // A label centred at `at` of its parent's centre; its size is scaled by the theme's text scale.
    static engine::Label& Text(engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                               float fontSize, glm::vec4 color, const char* text = "");
    // A button of a face colour with its caption in the text colour the theme pairs with it.
    static engine::Button& ColouredButton(engine::GameObject& parent, const char* name, const char* text,
                                          glm::vec2 at, glm::vec2 size, glm::vec4 color, float fontSize);
    // A window over the menu: drawn and hit above every menu button, over the whole screen (the
    // banner's strip included) though it lies in the safe area's content.
    static void Modal(engine::GameObject& window);
    // A screen over the menu: drawn above its buttons, with a colour that covers the whole window
    // while what the screen holds keeps to the menu's column.
    static void CoveringScreen(engine::GameObject& screen, glm::vec4 colour);
    // A cream panel whose show and hide play its preset animations.
    static engine::GameObject& Panel(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                     glm::vec2 at, glm::vec2 size);
    // A horizontal bar: a track and a fill drawn from the left; returns the fill.
    static engine::Image& Bar(engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                              glm::vec4 fill);
    // A full-screen dim with a centred cream card that pops; returns the card.
    static engine::GameObject& RewardCard(engine::GameObject& parent, const char* name, glm::vec2 size);
    // A list that scrolls up and down over `screen`, its edges inset by `inset` and moved by `at`;
    // what it lists goes under the scroll's content, which grows from the top.
    static engine::ScrollRect& ScrollList(engine::GameObject& screen, const char* name, glm::vec2 inset,
                                          glm::vec2 at);
    // A close cross in a card's top right corner.
    static engine::Button& CloseButton(engine::GameObject& card, const char* name, glm::vec2 at, float size);
};

}  // namespace catnook
