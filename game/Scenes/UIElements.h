#pragma once
// The two building blocks the menu's screens and the settings window are laid out with: a UI
// child placed at an anchor of its parent, and a tinted picture on an object.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace catnook::ui {

// A UI child anchored at a point of its parent (0..1 each way), centred there.
inline engine::GameObject& Element(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                   glm::vec2 at, glm::vec2 size) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

inline engine::Image& Picture(engine::GameObject& object, const char* sprite, glm::vec4 color,
                              bool raycast = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

}  // namespace catnook::ui
