/*
 * Sizes and positions the active children that have a RectTransform. Arrange converts the object's
 * screen rectangle to layout units, takes the block size from PreferredSize, aligns that block
 * inside the padding and writes the rectangle of each child. Both methods use the same child list
 * and column rule, so the measured block matches what gets placed.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

namespace {

std::vector<RectTransform*> LaidChildren(const GameObject& object) {
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (child.activeSelf())
            if (auto* rect = child.rectTransform()) children.push_back(rect);
    }
    return children;
}

// Places a child's rectangle with its bottom left corner at origin (parent's layout units).
void Place(RectTransform& rect, glm::vec2 origin, glm::vec2 size) {
    // With both anchors on the parent's bottom left corner, sizeDelta is the full size and
    // anchoredPosition locates the pivot: origin 10, width 100 and pivot 0.5 give 60.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.sizeDelta = size;
    rect.anchoredPosition = origin + size * rect.pivot;
}

}  // namespace

int LayoutGroup::Columns(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding.left - padding.right;
    // A row of n cells has n - 1 gaps, so one spacing is added to both sides of the division:
    // inner 320, cell 100 and spacing 10 give 330 / 110 = 3. The minimum of 1 lets callers divide
    // by the result.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

glm::vec2 LayoutGroup::PreferredSize() const {
    const auto children = LaidChildren(gameObject());
    const glm::vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    if (children.empty()) return pad;
    const auto n = static_cast<float>(children.size());
    glm::vec2 block{0, 0};
    switch (direction) {
        case Direction::Vertical:
            for (auto* c : children) block = {std::max(block.x, c->sizeDelta.x), block.y + c->sizeDelta.y};
            block.y += spacing.y * (n - 1);
            break;
        case Direction::Horizontal:
            for (auto* c : children) block = {block.x + c->sizeDelta.x, std::max(block.y, c->sizeDelta.y)};
            block.x += spacing.x * (n - 1);
            break;
        case Direction::Grid: {
            const float width = UIRaycast::ScreenRect(gameObject()).width / UIRaycast::ScaleOf(gameObject());
            // Only columns in use are measured: 2 children in a 3-column grid make a block 2 cells
            // wide, so alignment acts on the occupied part.
            const float cols = std::min(n, static_cast<float>(Columns(width)));
            const float rows = std::ceil(n / cols);
            block = {cols * cellSize.x + spacing.x * (cols - 1), rows * cellSize.y + spacing.y * (rows - 1)};
            break;
        }
    }
    return block + pad;
}

void LayoutGroup::Arrange() {
    const auto children = LaidChildren(gameObject());
    if (children.empty()) return;
    const float scale = UIRaycast::ScaleOf(gameObject());
    const Rect own = UIRaycast::ScreenRect(gameObject());
    const glm::vec2 size{own.width / scale, own.height / scale};
    const glm::vec2 innerOrigin{padding.left, padding.bottom};
    const glm::vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const glm::vec2 block =
        PreferredSize() - glm::vec2{padding.left + padding.right, padding.top + padding.bottom};
    // Alignment takes a share of the leftover space: inner 300, block 200 and alignment 0.5 start
    // the block 50 past the padding. If the block is larger, the leftover is negative and it
    // spills out opposite the aligned side.
    const glm::vec2 at = innerOrigin + (inner - block) * childAlignment;

    switch (direction) {
        case Direction::Vertical: {
            // y grows upward, so the column is filled from the block's top edge down.
            float top = at.y + block.y;
            for (auto* c : children) {
                const glm::vec2 s = c->sizeDelta;
                Place(*c, {at.x + (block.x - s.x) * childAlignment.x, top - s.y}, s);
                top -= s.y + spacing.y;
            }
            break;
        }
        case Direction::Horizontal: {
            float left = at.x;
            for (auto* c : children) {
                const glm::vec2 s = c->sizeDelta;
                Place(*c, {left, at.y + (block.y - s.y) * childAlignment.y}, s);
                left += s.x + spacing.x;
            }
            break;
        }
        case Direction::Grid: {
            const int cols = Columns(size.x);
            for (std::size_t i = 0; i < children.size(); ++i) {
                const auto col = static_cast<float>(static_cast<int>(i) % cols);
                const auto row = static_cast<float>(static_cast<int>(i) / cols);
                // Row 0 is the top one: in a block 210 high with cells of 100 and spacing 10, row
                // 0 sits at 110 and row 1 at 0 above the block's origin.
                Place(*children[i],
                      {at.x + col * (cellSize.x + spacing.x),
                       at.y + block.y - (row + 1) * cellSize.y - row * spacing.y},
                      cellSize);
            }
            break;
        }
    }
}

}  // namespace engine
