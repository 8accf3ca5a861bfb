#pragma once
// The layout rectangle of a UI object: anchors and pivot are fractions of the parent rectangle,
// the anchored position is the pivot's offset from the anchor point in canvas units.

#include <glm/vec2.hpp>

#include "engine/object/Transform.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Transform {
public:
    using Transform::Transform;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    // Size added to the anchors' span (equals the size when both anchors coincide).
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Stretches to fill the parent rectangle.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    // The rectangle in its parent's rectangle space, given the parent's size.
    Rect RectIn(glm::vec2 parentSize) const;
    // The rectangle in canvas units, walking up to the nearest ancestor without a RectTransform
    // (the canvas root, whose size is given).
    Rect WorldRect(glm::vec2 rootSize) const;
};

}  // namespace engine
