/*
 * Builds popup object trees piece by piece. OverlayCanvas comes first, a window goes under the
 * backdrop it returns, and texts and buttons go under the window. Windows, texts and buttons are
 * all placed by Element, so they share its centred coordinates.
 */
#include "kit/Popup/PopupWidgets.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kit {

namespace {
constexpr glm::vec4 kCream{1.0f, 0.96f, 0.88f, 1};
constexpr glm::vec4 kDim{0, 0, 0, 0.55f};
}  // namespace

// The canvas becomes a child of root, so it goes away with the popup that owns it.
engine::GameObject& PopupWidgets::OverlayCanvas(engine::GameObject& root, int sortingOrder) {
    auto& canvasObject = engine::GameObject::CreateUI("canvas", &root);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& backdrop = engine::GameObject::CreateUI("backdrop", &canvasObject);
    backdrop.rectTransform()->Stretch();
    auto& dim = backdrop.AddComponent<engine::Image>();
    dim.color = kDim;
    dim.raycastTarget = true;
    return backdrop;
}

engine::GameObject& PopupWidgets::Element(engine::GameObject& parent, const char* name, glm::vec2 at,
                                          glm::vec2 size) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    // With both anchors on one point the element does not stretch with its parent, and sizeDelta
    // is its actual size.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

engine::GameObject& PopupWidgets::Window(engine::GameObject& parent, const char* name, glm::vec2 size) {
    auto& window = Element(parent, name, {0, 0}, size);
    auto& panel = window.AddComponent<engine::Image>();
    panel.sprite = "panel";
    panel.color = kCream;
    // Touches between the window's buttons stop at the panel.
    panel.raycastTarget = true;
    return window;
}

engine::Label& PopupWidgets::Text(engine::GameObject& parent, const char* name, const char* text,
                                  glm::vec2 at, glm::vec2 size, float fontSize, glm::vec4 color) {
    auto& label = Element(parent, name, at, size).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.shrinkToFit = true;
    // Long text may shrink to half its size, so a 72 title goes no lower than 36.
    label.minFontSize = fontSize / 2;
    // Texts take no touches, so a label lying over a button does not block it.
    label.raycastTarget = false;
    return label;
}

engine::Button& PopupWidgets::TextButton(engine::GameObject& parent, const char* name, const char* text,
                                         glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    auto& object = Element(parent, name, at, size);
    auto& face = object.AddComponent<engine::Image>();
    face.sprite = "button";
    face.color = color;
    face.raycastTarget = true;
    auto& button = object.AddComponent<engine::Button>();
    // The label leaves a margin of 20 at each side and 8 above and below: on a 360 by 130 button
    // it gets 320 by 114.
    Text(object, "Label", text, {0, 0}, size - glm::vec2{40, 16}, 56, {1, 1, 1, 1});
    return button;
}

}  // namespace kit
