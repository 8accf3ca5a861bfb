/*
 * Each layout pass reads the public settings into corrected copies, derives the cell size from the
 * container's fixed side, resizes the other side to fit the lines, then places every active child.
 * Because it all runs again each frame, changes to settings or children show up without any
 * notification, and sizes or positions set on those children by other code are overwritten.
 */
#include "extensions/UI/GridLayoutAdvanced.h"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/UIRaycast.h"

namespace extensions {

void GridLayoutAdvanced::Layout() {
    auto* container = gameObject().rectTransform();
    if (!container) return;
    // At least one cell per line and a ratio of at least 0.1 keep the divisions below away from
    // zero.
    fixedCellsPerLine = std::max(CellsPerLine, 1);
    fixedSpacing = std::max(Spacing, 0);
    fixedCellAspectRatio = CellAspectRatio >= 0.1f ? CellAspectRatio : 0.1f;
    // old_direction starts as Vertical, so a grid that stays vertical keeps the anchors it was
    // given; a switch resets them, along with position and size.
    if (direction != old_direction) {
        old_direction = direction;
        Reanchor(*container);
    }

    std::vector<engine::RectTransform*> children;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        auto& child = gameObject().GetChild(i);
        if (child.activeSelf() && child.rectTransform()) children.push_back(child.rectTransform());
    }
    const int n = static_cast<int>(children.size());
    const int perLine = fixedCellsPerLine;
    const auto spacing = static_cast<float>(fixedSpacing);
    const bool vertical = direction == BasicDirection::Vertical;
    // Division rounded up: 7 children at 3 per line give 3 lines.
    linesCount = (n + perLine - 1) / perLine;

    engine::Rect rect = LayoutRect();
    const float gaps = static_cast<float>(perLine - 1) * spacing;
    const float lines = static_cast<float>(linesCount);
    if (vertical) {
        // With width 340, side paddings of 10, spacing 10 and 3 cells per line, 300 is left and
        // cells are 100 wide. At ratio 2 they are 50 high, so 3 lines with paddings of 10 request
        // 150 + 20 + 20 = 190.
        referenceRectSize = rect.width - static_cast<float>(padding.left + padding.right) - gaps;
        cellSize.x = referenceRectSize / static_cast<float>(perLine);
        cellSize.y = cellSize.x / fixedCellAspectRatio;
        requestedRectSize =
            cellSize.y * lines + (lines - 1) * spacing + static_cast<float>(padding.top + padding.bottom);
        container->sizeDelta.y = requestedRectSize;
    } else {
        referenceRectSize = rect.height - static_cast<float>(padding.top + padding.bottom) - gaps;
        cellSize.y = referenceRectSize / static_cast<float>(perLine);
        cellSize.x = cellSize.y * fixedCellAspectRatio;
        requestedRectSize =
            cellSize.x * lines + (lines - 1) * spacing + static_cast<float>(padding.left + padding.right);
        container->sizeDelta.x = requestedRectSize;
    }
    // Read again because the size has just changed, and the edges below depend on it.
    rect = LayoutRect();

    // Local to the container's pivot.
    const float left = -container->pivot.x * rect.width + static_cast<float>(padding.left);
    const float top = (1 - container->pivot.y) * rect.height - static_cast<float>(padding.top);
    const int empty = n % perLine == 0 ? 0 : perLine - n % perLine;
    // With 7 cells at 3 per line, 2 slots are empty; centred cells of 100 with spacing 10 shift by
    // 0.5 * 2 * 110 = 110, one whole slot.
    const float shift =
        LastLineShare() * static_cast<float>(empty) * ((vertical ? cellSize.x : cellSize.y) + spacing);
    for (int i = 0; i < n; ++i) {
        const int line = i / perLine, slot = i % perLine;
        const bool last = line == linesCount - 1;
        glm::vec2 lowerLeft;
        if (vertical) {
            lowerLeft.x = left + static_cast<float>(slot) * (cellSize.x + spacing) + (last ? shift : 0);
            lowerLeft.y = top - static_cast<float>(line) * (cellSize.y + spacing) - cellSize.y;
        } else {
            lowerLeft.x = left + static_cast<float>(line) * (cellSize.x + spacing);
            lowerLeft.y =
                top - static_cast<float>(slot) * (cellSize.y + spacing) - cellSize.y - (last ? shift : 0);
        }
        auto& child = *children[static_cast<std::size_t>(i)];
        // With both anchors on the container's pivot, sizeDelta is the child's full size and its
        // position counts from the same origin as left and top.
        child.anchorMin = child.anchorMax = container->pivot;
        child.sizeDelta = cellSize;
        // anchoredPosition places the child's pivot, so the corner is moved by the pivot's share
        // of the cell.
        child.anchoredPosition = lowerLeft + cellSize * child.pivot;
    }
}

engine::Rect GridLayoutAdvanced::LayoutRect() const {
    // Sizes are set in layout units; the screen rectangle is in pixels.
    engine::Rect rect = engine::UIRaycast::ScreenRect(gameObject());
    const float scale = engine::UIRaycast::ScaleOf(gameObject());
    if (scale > 0) {
        rect.width /= scale;
        rect.height /= scale;
    }
    return rect;
}

void GridLayoutAdvanced::Reanchor(engine::RectTransform& container) const {
    // Stretches the container across its parent on the fixed side and pins it to the top or left
    // edge; the zero sizeDelta makes that side match the parent exactly.
    if (direction == BasicDirection::Vertical) {
        container.anchorMin = {0, 1};
        container.anchorMax = {1, 1};
    } else {
        container.anchorMin = {0, 0};
        container.anchorMax = {0, 1};
    }
    container.anchoredPosition = {0, 0};
    container.sizeDelta = {0, 0};
}

float GridLayoutAdvanced::LastLineShare() const {
    // The enum runs row by row in threes, so LowerLeft (6) has column 0 and row 2: no shift for
    // vertical grids, a full one for horizontal.
    const int anchor = static_cast<int>(childAlignment);
    // Vertical lines move right by the column of the alignment, horizontal ones down by its row.
    const int step = direction == BasicDirection::Vertical ? anchor % 3 : anchor / 3;
    return static_cast<float>(step) * 0.5f;
}

}  // namespace extensions
