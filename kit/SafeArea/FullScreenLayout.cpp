#include "kit/SafeArea/FullScreenLayout.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "kit/SafeArea/SafeArea.h"

namespace kit {

void FullScreenLayout::Awake() {
    auto* rect = gameObject().rectTransform();
    if (!rect) return;
    rect->Stretch();
    const glm::vec2 min = SafeArea::AnchorMin();
    const glm::vec2 max = SafeArea::AnchorMax();
    // Anchors (0, 0)..(0, 0): no safe area was computed, and the parent is the whole screen.
    if (max == glm::vec2(0) || max.x <= min.x || max.y <= min.y) return;
    // The screen's edges in the parent's own 0..1 span, which is the safe area's.
    rect->anchorMin = -min / (max - min);
    rect->anchorMax = (glm::vec2(1) - min) / (max - min);
}

}  // namespace kit
