/*
 * Fits a rectangle to the safe area, optionally narrowed to a widest shape. Apply gathers the
 * current screen size and safe anchors, and Column turns them into new anchors without touching
 * any state.
 */
#include "kit/SafeArea/SafeColumnLayout.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "kit/SafeArea/SafeArea.h"

namespace kit {

SafeColumnLayout::Anchors SafeColumnLayout::Column(glm::vec2 screen, glm::vec2 safeMin, glm::vec2 safeMax,
                                                   float widestAspect) {
    // Anchors (0, 0)..(0, 0), or an empty span, mean no safe area was computed: the whole screen.
    if (safeMax.x <= safeMin.x || safeMax.y <= safeMin.y) {
        safeMin = {0, 0};
        safeMax = {1, 1};
    }
    // Without a limit the safe area is used whole; without a screen size the division by screen.x
    // below would fail.
    if (widestAspect <= 0 || screen.x <= 0 || screen.y <= 0) return {safeMin, safeMax};
    const float safeWidth = (safeMax.x - safeMin.x) * screen.x;
    const float safeHeight = (safeMax.y - safeMin.y) * screen.y;
    // A 2000 by 1000 screen that is all safe, with a widest aspect of 0.6, gives a half width of
    // 0.15 and anchors from 0.35 to 0.65.
    const float half = std::min(safeWidth, safeHeight * widestAspect) / 2 / screen.x;
    const float centre = (safeMin.x + safeMax.x) / 2;
    return {{centre - half, safeMin.y}, {centre + half, safeMax.y}};
}

void SafeColumnLayout::Apply() {
    auto* rect = gameObject().rectTransform();
    if (!rect) return;
    // Must come before the anchors are read, or a resize would be laid out with old values.
    SafeArea::Refresh();
    const Anchors column =
        Column({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())},
               SafeArea::AnchorMin(), SafeArea::AnchorMax(), widestAspect);
    rect->Stretch();
    rect->anchorMin = column.min;
    rect->anchorMax = column.max;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->layoutOwnRect = true;
}

}  // namespace kit
