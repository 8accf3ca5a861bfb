/*
 * Assembles the menu's widgets from game objects, pictures, labels and layout components, and
 * mostly hands back the part that a caller goes on to wire or fill. The builders keep no state of
 * their own. Modal and CoveringScreen both go through AboveTheMenu, which gives an object its own
 * canvas with a raised sorting order; they differ in whether the window itself or only a cover
 * inside it fills the screen.
 */
#include "game/UI/MainMenuScene/MenuElements.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/Scenes/UIElements.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/Theme/Theme.h"

namespace catnook {

namespace {
using engine::GameObject;
using ui::Element;
using ui::Picture;

constexpr int kWindowSortingOrder = 1;
}  // namespace

engine::Label& MenuElements::Text(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                                  float fontSize, glm::vec4 color, const char* text) {
    auto& object = Element(parent, name, {0.5f, 0.5f}, at, size);
    auto& label = object.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    // A caption lies over its button, so the label stays out of hit testing and leaves the tap to
    // the button's picture.
    label.raycastTarget = false;
    return label;
}

engine::Button& MenuElements::ColouredButton(GameObject& parent, const char* name, const char* text,
                                             glm::vec2 at, glm::vec2 size, glm::vec4 color, float fontSize) {
    auto& object = Element(parent, name, {0.5f, 0.5f}, at, size);
    Picture(object, "button", color, true);
    auto& button = object.AddComponent<engine::Button>();
    // The caption gets the button's own size and sits at its centre, and TextOn derives its colour
    // from the face colour, so a new face colour needs no second argument.
    Text(object, "Label", {0, 0}, size, fontSize, kit::Theme::Current().palette().TextOn(color), text);
    return button;
}

namespace {
void AboveTheMenu(GameObject& window) {
    auto& canvas = window.AddComponent<engine::Canvas>();
    // Makes the window sort by the order set on the next line instead of by its place in the
    // parent canvas.
    canvas.overrideSorting = true;
    canvas.sortingOrder = kWindowSortingOrder;
}
}  // namespace

void MenuElements::Modal(GameObject& window) {
    // A window that already has the layout doesn't get a second one. The canvas added next has no
    // such check, so call this once for a window.
    if (!window.GetComponent<kit::FullScreenLayout>()) window.AddComponent<kit::FullScreenLayout>();
    AboveTheMenu(window);
}

void MenuElements::CoveringScreen(GameObject& screen, glm::vec4 colour) {
    screen.rectTransform()->Stretch();
    AboveTheMenu(screen);
    // The cover is a separate child so that it alone takes the full-screen layout. Call this
    // before adding the screen's content, so that the cover comes first and lies behind the rest.
    auto& cover = GameObject::CreateUI("cover", &screen);
    cover.AddComponent<kit::FullScreenLayout>();
    Picture(cover, "", colour, true);
}

engine::ScrollRect& MenuElements::ScrollList(GameObject& screen, const char* name, glm::vec2 inset,
                                             glm::vec2 at) {
    auto& viewport = GameObject::CreateUI(name, &screen);
    auto* rect = viewport.rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // With the anchors on the parent's opposite corners, sizeDelta is added to the parent's size:
    // an inset of {40, 300} makes the viewport 40 narrower and 300 shorter in total, not at each
    // edge.
    rect->sizeDelta = -inset;
    rect->anchoredPosition = at;
    viewport.AddComponent<engine::RectMask>();
    Picture(viewport, "", {0, 0, 0, 0}, true);  // takes the drags between the cards
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    auto& content = GameObject::CreateUI("content", &viewport);
    auto* contentRect = content.rectTransform();
    // The content spans the viewport's width and hangs from its top edge. Its height starts at 0
    // and has to be grown to suit what is listed; the top pivot makes that growth go downwards.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    scroll.content = &content;
    return scroll;
}

GameObject& MenuElements::Panel(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                                glm::vec2 size) {
    auto& panel = Element(parent, name, anchor, at, size);
    Picture(panel, "panel", kit::Theme::Current().palette().cream);
    ShowHidePanel::Pop(panel);
    return panel;
}

engine::Image& MenuElements::Bar(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                                 glm::vec4 fill) {
    auto& track = Element(parent, name, {0.5f, 0.5f}, at, size);
    Picture(track, "panel", kit::Theme::Current().palette().track);
    auto& fillObject = GameObject::CreateUI("progressFill", &track);
    fillObject.rectTransform()->Stretch();
    auto& image = Picture(fillObject, "panel", fill);
    // The fill object stays as large as the track; progress is shown by drawing only a part of its
    // picture, through the returned image.
    image.type = engine::Image::Type::Filled;
    return image;
}

GameObject& MenuElements::RewardCard(GameObject& parent, const char* name, glm::vec2 size) {
    const auto& palette = kit::Theme::Current().palette();
    auto& object = GameObject::CreateUI(name, &parent);
    object.rectTransform()->Stretch();
    // The outer object has no picture or panel of its own; `content` is the part that shows and
    // hides, taking the dim and the card with it. The returned card is a child of `content`.
    auto& content = GameObject::CreateUI("content", &object);
    // The dim covers the window, past the menu's column.
    content.AddComponent<kit::FullScreenLayout>();
    Picture(content, "", palette.dim, true);
    ShowHidePanel::Make(content);
    auto& card = Element(content, "card", {0.5f, 0.5f}, {0, 0}, size);
    Picture(card, "panel", palette.cream);
    ShowHidePanel::Pop(card);
    return card;
}

engine::Button& MenuElements::CloseButton(GameObject& card, const char* name, glm::vec2 at, float size) {
    // `at` is measured from the card's top right corner, so negative values move the cross
    // inwards.
    auto& close = Element(card, name, {1, 1}, at, {size, size});
    Picture(close, "close", kit::Theme::Current().palette().onDark, true);  // the drawing's own colours
    return close.AddComponent<engine::Button>();
}

}  // namespace catnook
