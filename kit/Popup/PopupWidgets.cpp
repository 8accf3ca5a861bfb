/*
 * Builds popup pieces as UI objects coloured from the current theme. OverlayCanvas makes the
 * canvas and returns its backdrop, the window goes under that, and texts and buttons go inside the
 * window. Element does the centred placement for all of them except the backdrop, which is
 * stretched instead.
 */
#include "kit/Popup/PopupWidgets.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/Theme/Theme.h"

namespace kit {

engine::GameObject& PopupWidgets::OverlayCanvas(engine::GameObject& root, int sortingOrder) {
    auto& canvasObject = engine::GameObject::CreateUI("canvas", &root);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    auto& backdrop = engine::GameObject::CreateUI("backdrop", &canvasObject);
    backdrop.rectTransform()->Stretch();
    auto& dim = backdrop.AddComponent<engine::Image>();
    dim.color = Theme::Current().palette().dim;
    dim.raycastTarget = true;
    return backdrop;
}

engine::GameObject& PopupWidgets::Element(engine::GameObject& parent, const char* name, glm::vec2 at,
                                          glm::vec2 size) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    // With both anchors on the parent's centre, sizeDelta is the element's full size and
    // anchoredPosition an offset from that centre, whatever size the parent has.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

engine::GameObject& PopupWidgets::Window(engine::GameObject& parent, const char* name, glm::vec2 size) {
    auto& window = Element(parent, name, {0, 0}, size);
    auto& panel = window.AddComponent<engine::Image>();
    panel.sprite = "panel";
    panel.color = Theme::Current().palette().cream;
    panel.raycastTarget = true;
    return window;
}

engine::Label& PopupWidgets::Text(engine::GameObject& parent, const char* name, const char* text,
                                  glm::vec2 at, glm::vec2 size, float fontSize) {
    auto& label = Element(parent, name, at, size).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = Theme::Current().palette().cocoa;
    label.shrinkToFit = true;
    // Long text may shrink to half the size asked for: 40 can go down to 20.
    label.minFontSize = fontSize / 2;
    // The label stays out of raycasts so that, inside a TextButton, the face image is what gets
    // hit.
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
    // The caption is inset by 20 at each side and 8 above and below, so a 300 by 100 button gives
    // it 260 by 84. Text sets cocoa first, and the colour picked for this face then replaces it.
    Text(object, "Label", text, {0, 0}, size - glm::vec2{40, 16}, Theme::Current().fonts().label).color =
        Theme::Current().palette().TextOn(color);
    return button;
}

}  // namespace kit
