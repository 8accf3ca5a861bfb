#include "game/UI/MainMenuScene/MenuElements.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace catnook {

engine::GameObject& MenuElements::Element(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                          glm::vec2 at, glm::vec2 size) {
    auto& object = engine::GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

engine::GameObject& MenuElements::Pinned(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                         glm::vec2 at, glm::vec2 size) {
    auto& object = Element(parent, name, anchor, at, size);
    object.rectTransform()->pivot = anchor;
    return object;
}

engine::Image& MenuElements::Picture(engine::GameObject& object, const std::string& sprite, glm::vec4 color,
                                     bool raycast) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

engine::Label& MenuElements::Text(engine::GameObject& object, float fontSize, glm::vec4 color,
                                  std::string text) {
    auto& label = object.AddComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.shrinkToFit = true;
    label.raycastTarget = false;
    return label;
}

}  // namespace catnook
