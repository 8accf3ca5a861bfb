/*
 * Answers questions about rectangles, pointer hits and scroll ranges, and edits layouts and
 * labels. The edge setters all go through the offset helpers, which convert between edges and the
 * stored position, size and pivot. Sizes measured on screen are divided by the object's scale to
 * get layout units. Text animation runs as a routine on the label itself.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/UIExtensions.h"

namespace extensions {

namespace {
// The lower edges count as inside and the upper ones do not, so a point on the border shared by
// two adjoining rectangles belongs to one of them. z is ignored, and a rectangle of zero size
// holds no point.
bool InsideHalfOpen(const engine::Rect& rect, glm::vec3 p) {
    return rect.x <= p.x && p.x < rect.x + rect.width && rect.y <= p.y && p.y < rect.y + rect.height;
}

// The edges of a rectangle relative to its anchors, as offsetMin (lower left) and offsetMax
// (upper right); moving one edge keeps the other three where they are.
glm::vec2 OffsetMin(const engine::RectTransform& r) {
    return r.anchoredPosition - r.sizeDelta * r.pivot;
}
glm::vec2 OffsetMax(const engine::RectTransform& r) {
    return r.anchoredPosition + r.sizeDelta * (glm::vec2(1) - r.pivot);
}
void SetOffsetMin(engine::RectTransform& r, glm::vec2 value) {
    // With size 100, pivot 0.5 and position 0 the edges are -50 and 50. Setting the lower one to
    // -30 gives shift 20, size 80 and position 10, so the upper edge is still 10 + 40 = 50.
    const glm::vec2 shift = value - OffsetMin(r);
    r.sizeDelta -= shift;
    r.anchoredPosition += shift * (glm::vec2(1) - r.pivot);
}
void SetOffsetMax(engine::RectTransform& r, glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMax(r);
    r.sizeDelta += shift;
    r.anchoredPosition += shift * r.pivot;
}

// The format is taken by value because the coroutine keeps its parameters across frames; a
// reference could dangle after the first suspension.
engine::Routine<> AnimateTextRoutine(engine::Label* label, int initValue, int maxValue, std::string format,
                                     float duration) {
    label->text = fmt::format(fmt::runtime(format), initValue);
    float progress = 0;
    for (;;) {
        // A duration of 0 or less completes at once, without dividing by it.
        progress += duration > 0 ? engine::Time::deltaTime() / duration : 1.0f;
        const float p = std::clamp(progress, 0.0f, 1.0f);
        // The clamp keeps a long last frame from overshooting maxValue. Rounding up shows 3 for a
        // quarter of 10.
        label->text =
            fmt::format(fmt::runtime(format), static_cast<int>(std::ceil(p * static_cast<float>(maxValue))));
        if (progress >= 1) co_return;
        co_await engine::NextFrame();
    }
}
}  // namespace

bool UIExtensions::IsPointerOverUIObject(std::span<const std::string> exceptionTags) {
    // Reports a hit only while the button is held; a mere hover gives false.
    if (!engine::Input::GetMouseButton(0)) return false;
    glm::vec3 pointer = engine::Input::mousePosition();
    // Objects with an excepted tag are passed over rather than ending the search, so one beneath
    // them can still count.
    for (auto* hit : engine::UIRaycast::RaycastAll({pointer.x, pointer.y}))
        if (std::find(exceptionTags.begin(), exceptionTags.end(), hit->tag()) == exceptionTags.end())
            return true;
    return false;
}

engine::RectTransform* UIExtensions::GetRectTransform(const engine::Component& component) {
    return component.gameObject().rectTransform();
}

bool UIExtensions::Contains(const engine::Rect& parentRect, std::span<const glm::vec3> localPoints) {
    // One point inside is enough; an empty span gives false.
    return std::ranges::any_of(localPoints, [&](glm::vec3 p) { return InsideHalfOpen(parentRect, p); });
}

bool UIExtensions::Contains(const engine::Rect& parentRect, const engine::Transform& parent,
                            std::span<const glm::vec3> worldPoints) {
    return std::ranges::any_of(worldPoints, [&](glm::vec3 p) {
        // World points are taken into parent's local space, so parentRect must be given in that
        // space too.
        return InsideHalfOpen(parentRect, parent.InverseTransformPoint(p));
    });
}

void UIExtensions::GetLocalCorners(const engine::Rect& rect, std::span<glm::vec3> fourCornersArray) {
    if (fourCornersArray.size() < 4) {
        engine::Log::Error("Calling GetLocalCorners with an array that is null or has less than 4 elements.");
        return;
    }
    const float xMax = rect.x + rect.width, yMax = rect.y + rect.height;
    // The order is lower left, upper left, upper right, lower right; elements past the fourth are
    // left as they were.
    fourCornersArray[0] = {rect.x, rect.y, 0};
    fourCornersArray[1] = {rect.x, yMax, 0};
    fourCornersArray[2] = {xMax, yMax, 0};
    fourCornersArray[3] = {xMax, rect.y, 0};
}

engine::RectTransform& UIExtensions::SetLeft(engine::RectTransform& rect, float left) {
    SetOffsetMin(rect, {left, OffsetMin(rect).y});
    return rect;
}

engine::RectTransform& UIExtensions::SetRight(engine::RectTransform& rect, float right) {
    // The upper right offset grows outwards, so an inset of 20 is stored as -20. SetTop negates
    // for the same reason.
    SetOffsetMax(rect, {-right, OffsetMax(rect).y});
    return rect;
}

engine::RectTransform& UIExtensions::SetTop(engine::RectTransform& rect, float top) {
    SetOffsetMax(rect, {OffsetMax(rect).x, -top});
    return rect;
}

engine::RectTransform& UIExtensions::SetBottom(engine::RectTransform& rect, float bottom) {
    SetOffsetMin(rect, {OffsetMin(rect).x, bottom});
    return rect;
}

float UIExtensions::GetMaxVerticalScrollPosition(const engine::ScrollRect& scrollRect) {
    if (!scrollRect.content) return 0;
    const float scale = engine::UIRaycast::ScaleOf(scrollRect.gameObject());
    // Content of 1800 and a viewport of 1200 at scale 2 give 300. The result is negative when the
    // content is smaller than the viewport.
    return (engine::UIRaycast::ScreenRect(*scrollRect.content).height -
            engine::UIRaycast::ScreenRect(scrollRect.Viewport()).height) /
           scale;
}

float UIExtensions::GetMaxHorizontalScrollPosition(const engine::ScrollRect& scrollRect) {
    if (!scrollRect.content) return 0;
    const float scale = engine::UIRaycast::ScaleOf(scrollRect.gameObject());
    return (engine::UIRaycast::ScreenRect(*scrollRect.content).width -
            engine::UIRaycast::ScreenRect(scrollRect.Viewport()).width) /
           scale;
}

void UIExtensions::Rebuild(engine::LayoutGroup& layoutGroup) {
    layoutGroup.Arrange();
    // Switching off and on leaves the object active even if it was inactive before the call.
    layoutGroup.gameObject().SetActive(false);
    layoutGroup.gameObject().SetActive(true);
}

void UIExtensions::RebuildWithDisable(engine::LayoutGroup& layoutGroup) {
    // An earlier call leaves the group disabled, so it is enabled again before arranging.
    layoutGroup.SetEnabled(true);
    layoutGroup.gameObject().SetActive(false);
    layoutGroup.gameObject().SetActive(true);
    layoutGroup.Arrange();
    // The callback holds the group by reference, so the group has to exist when it runs.
    engine::OwnedTweens(layoutGroup).DelayedCall(0.1f, [&layoutGroup] { layoutGroup.SetEnabled(false); });
}

engine::RoutineHandle UIExtensions::AnimateText(engine::Label& label, int initValue, int maxValue,
                                                std::string format, float duration) {
    return label.StartRoutine(AnimateTextRoutine(&label, initValue, maxValue, std::move(format), duration));
}

}  // namespace extensions
