#pragma once
// UI: pointer tests, rectangles and their corners and edges, scroll limits, layout rebuilds and
// counting labels.

#include <span>
#include <string>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/routine/Routine.h"

namespace engine {
class Label;
class LayoutGroup;
class ScrollRect;
}  // namespace engine

namespace extensions {

class UIExtensions {
public:
    UIExtensions() = delete;

    // True while the primary pointer is held over a UI element whose tag is not one of
    // exceptionTags (elements that should not stop taps on the scene carry such tags).
    static bool IsPointerOverUIObject(std::span<const std::string> exceptionTags = {});
    static engine::RectTransform* GetRectTransform(const engine::Component& component);
    // Whether any point lies in parentRect (xMin <= x < xMax, yMin <= y < yMax).
    static bool Contains(const engine::Rect& parentRect, std::span<const glm::vec3> localPoints);
    // The same for world points, taken into parent's local space first.
    static bool Contains(const engine::Rect& parentRect, const engine::Transform& parent,
                         std::span<const glm::vec3> worldPoints);
    // The rectangle's corners from the lower left, clockwise; fewer than 4 slots is an error.
    static void GetLocalCorners(const engine::Rect& rect, std::span<glm::vec3> fourCornersArray);
    // The rectangle's edges as distances from its anchors (left and bottom inwards, right and
    // top inwards from the far edges); each returns the rectangle.
    static engine::RectTransform& SetLeft(engine::RectTransform& rect, float left);
    static engine::RectTransform& SetRight(engine::RectTransform& rect, float right);
    static engine::RectTransform& SetTop(engine::RectTransform& rect, float top);
    static engine::RectTransform& SetBottom(engine::RectTransform& rect, float bottom);
    // How far the content can scroll past the viewport, in the scroll view's layout units
    // (negative when the content is the smaller).
    static float GetMaxVerticalScrollPosition(const engine::ScrollRect& scrollRect);
    static float GetMaxHorizontalScrollPosition(const engine::ScrollRect& scrollRect);
    // Lays the group's children out now and restarts its object (its children's OnEnable run again).
    static void Rebuild(engine::LayoutGroup& layoutGroup);
    // The same, then freezes the layout 0.1 s of game time later by disabling the group: a list
    // laid out once stops costing a pass every frame.
    static void RebuildWithDisable(engine::LayoutGroup& layoutGroup);
    // Counts the label up from initValue to maxValue over duration seconds, written through format.
    static engine::RoutineHandle AnimateText(engine::Label& label, int initValue, int maxValue,
                                             std::string format, float duration);
};

}  // namespace extensions
