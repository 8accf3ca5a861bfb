/*
 * Two stateless builders: Pinned makes a new positioned child, while Text puts a label on an
 * object that already exists.
 */
#include "game/UI/MainMenuScene/MapElements.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "game/Scenes/UIElements.h"

namespace catnook {

engine::GameObject& MapElements::Pinned(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                        glm::vec2 at, glm::vec2 size) {
    auto& object = ui::Element(parent, name, anchor, at, size);
    // With pivot and anchor equal, `at` is the offset between matching points: anchor {0, 1} and
    // at {10, -10} put the child's top left corner 10 right of and 10 below its parent's.
    object.rectTransform()->pivot = anchor;
    return object;
}

engine::Label& MapElements::Text(engine::GameObject& object, float fontSize, glm::vec4 color,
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
