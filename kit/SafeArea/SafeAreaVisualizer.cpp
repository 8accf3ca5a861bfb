/*
 * Recomputes the safe area, then spreads three optional panels by anchors alone. With min.y 0.1
 * and max.y 0.95 the bottom panel covers 0 to 0.1 and the top one 0.95 to 1, both at full width.
 */
#include "kit/SafeArea/SafeAreaVisualizer.h"

#include "engine/object/RectTransform.h"
#include "kit/SafeArea/SafeArea.h"

namespace kit {

namespace {
void Span(engine::RectTransform* panel, glm::vec2 min, glm::vec2 max) {
    if (!panel) return;
    panel->Stretch();
    panel->anchorMin = min;
    panel->anchorMax = max;
}
}  // namespace

void SafeAreaVisualizer::Update() {
    SafeArea::Refresh();
    const glm::vec2 min = SafeArea::AnchorMin(), max = SafeArea::AnchorMax();
    Span(topPanel, {0, max.y}, {1, 1});
    Span(safeAreaPanel, min, max);
    Span(bottomPanel, {0, 0}, {1, min.y});
}

}  // namespace kit
