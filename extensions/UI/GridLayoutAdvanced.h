#pragma once
// Lays out the active children of a container in a grid with a fixed number of cells per line.
// Cells fill the container's width (Vertical: rows, growing downwards) or height (Horizontal:
// columns, growing to the right) at a fixed aspect ratio, and the container's other dimension
// grows to fit every line. A short last line is shifted along by the child alignment.
//
// The engine has no layout pass of its own, so the group lays itself out after every frame's
// updates (LateUpdate), through the same two passes a layout system would call.

#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace engine {
class RectTransform;
struct Rect;
}  // namespace engine

namespace extensions {

class GridLayoutAdvanced : public engine::Component {
public:
    enum class BasicDirection { Vertical = 0, Horizontal = 1 };
    enum class TextAnchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    int CellsPerLine = 3;
    int Spacing = 0;
    float CellAspectRatio = 1;
    BasicDirection direction = BasicDirection::Vertical;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The two layout passes; each runs the whole layout.
    void SetLayoutHorizontal() { Layout(); }
    void SetLayoutVertical() { Layout(); }

    glm::vec2 CellSize() const { return cellSize; }
    int LinesCount() const { return linesCount; }

protected:
    void LateUpdate() override { Layout(); }

private:
    void Layout();
    void Reanchor(engine::RectTransform& container) const;
    // The container's rectangle in layout units.
    engine::Rect LayoutRect() const;
    // How far (0, 0.5 or 1) the short last line moves along the line, by childAlignment.
    float LastLineShare() const;

    int fixedCellsPerLine = 1;
    int fixedSpacing = 0;
    float fixedCellAspectRatio = 1;
    BasicDirection old_direction = BasicDirection::Vertical;
    glm::vec2 cellSize{0};
    int linesCount = 0;
    float referenceRectSize = 0;
    float requestedRectSize = 0;
};

}  // namespace extensions
