/*
 * Small factories for level UI, each adding an object or component under the given parent and
 * returning a reference for further setup. Placed and Sprite are the base; LabelledButton and
 * Badge combine them, and AdBadge adds an icon to a Badge. Decorations switch off raycastTarget so
 * that they do not take taps meant for the element under them.
 */
#include "game/Scenes/LevelElements.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/ShowHidePanel.h"
#include "kit/SafeArea/FullScreenLayout.h"
#include "kit/Theme/Theme.h"

namespace catnook {

using engine::GameObject;

GameObject& LevelElements::Wash(GameObject& parent, const char* name, glm::vec4 color) {
    auto& panel = GameObject::CreateUI(name, &parent);
    panel.AddComponent<kit::FullScreenLayout>();
    panel.AddComponent<engine::Image>().color = color;
    ShowHidePanel::Pop(panel);
    return panel;
}

// One point serves as both anchors and pivot. With {0.5, 1} and an offset of {0, -60}, the
// element's top centre lies 60 units below the parent's top centre.
GameObject& LevelElements::Placed(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                                  glm::vec2 size) {
    auto& object = GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    // With both anchors on one point sizeDelta is the element's actual size; with anchors apart it
    // would be added to the parent's size.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

engine::Image& LevelElements::Sprite(GameObject& object, const char* sprite, glm::vec4 color) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Label& LevelElements::Text(GameObject& parent, const char* name, const std::string& text, float size,
                                   glm::vec4 color) {
    auto& object = GameObject::CreateUI(name, &parent);
    object.rectTransform()->Stretch();
    auto& label = object.AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.shrinkToFit = true;
    // The label covers its whole parent, so as a target it would come between a tap and the button
    // it captions.
    label.raycastTarget = false;
    return label;
}

engine::Button& LevelElements::LabelledButton(GameObject& parent, const char* name, const char* text,
                                              glm::vec2 at, glm::vec4 face) {
    const auto& theme = kit::Theme::Current();
    // The size is fixed, and callers space their buttons by it: a longer caption shrinks rather
    // than widening the button.
    auto& object = Placed(parent, name, {0.5f, 0.5f}, at, {560, 150});
    Sprite(object, "panel", face);
    auto& button = object.AddComponent<engine::Button>();
    Text(object, "Label", text, theme.fonts().button, theme.palette().TextOn(face));
    return button;
}

GameObject& LevelElements::Badge(GameObject& button, const char* name, glm::vec4 color) {
    // Anchored to the bottom right corner and pushed 14 units out on both axes, so it overhangs
    // the button.
    auto& badge = Placed(button, name, {1, 0}, {14, -14}, {76, 76});
    Sprite(badge, "panel", color).raycastTarget = false;
    return badge;
}

GameObject& LevelElements::AdBadge(GameObject& button, const char* name) {
    auto& badge = Badge(button, name, kit::Theme::Current().palette().cream);
    auto& ad = GameObject::CreateUI("Icon", &badge);
    ad.rectTransform()->Stretch();
    // On a stretched rect the size is relative to the parent: 76 - 14 leaves a 62 unit icon, a
    // margin of 7 on each side.
    ad.rectTransform()->sizeDelta = {-14, -14};
    Sprite(ad, "ad").raycastTarget = false;
    return badge;
}

}  // namespace catnook
