#pragma once
// Places the active children of its object in a column (Vertical), a row (Horizontal) or a grid
// of fixed cells (Grid), inside the object's rectangle less its padding, with spacing between
// them and the whole block aligned within the rectangle. Children keep their own sizes in a
// column or row; in a grid every child takes cellSize. Runs each frame after the updates, and
// whenever Arrange is called.

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    enum class Direction { Vertical, Horizontal, Grid };
    // Where the block of children sits in the padded rectangle, as fractions (0, 0 bottom left;
    // 0.5, 0.5 the centre; 0, 1 top left, the default).
    using Alignment = glm::vec2;

    Direction direction = Direction::Vertical;
    Padding padding;
    // Between neighbours; a grid uses x between columns and y between rows.
    glm::vec2 spacing{0, 0};
    Alignment childAlignment{0, 1};
    // Grid only: the size of each cell, and how many columns (0: as many as fit).
    glm::vec2 cellSize{100, 100};
    int columns = 0;

    // Lays the children out now (layout units of the parent's rectangle).
    void Arrange();
    // The size the children need, padding included: what a scroll view's content grows to.
    glm::vec2 PreferredSize() const;

protected:
    void LateUpdate() override { Arrange(); }

private:
    int Columns(float width) const;
};

}  // namespace engine
