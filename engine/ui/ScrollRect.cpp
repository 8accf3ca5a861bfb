/*
 * Moves the content by drags, wheel steps and coasting, and passes each move through Clamp.
 * BeginDrag, Drag and EndDrag leave a speed in velocity_ that LateUpdate spends once dragging_ is
 * off. Pointer positions and rectangles are in pixels, offsets and speeds in layout units, so
 * ScaleOf converts between them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

namespace {
// Below this speed (layout units per second) coasting stops.
constexpr float kRestSpeed = 1.0f;
}  // namespace

void ScrollRect::BeginDrag(glm::vec2 screenPosition) {
    dragging_ = true;
    lastPointer_ = screenPosition;
    velocity_ = {0, 0};
}

void ScrollRect::Drag(glm::vec2 screenPosition) {
    if (!dragging_ || !content || !content->rectTransform()) return;
    glm::vec2 delta = (screenPosition - lastPointer_) / UIRaycast::ScaleOf(gameObject());
    lastPointer_ = screenPosition;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->rectTransform()->anchoredPosition += delta;
    // The correction is added so that the speed counts only real movement: a 30 unit pull with 10
    // units left gets -20 back and counts as 10.
    delta += Clamp();
    const float dt = Time::unscaledDeltaTime();
    // The release speed follows the last frames of the drag, smoothed against jitter.
    if (dt > 0) velocity_ = velocity_ * 0.5f + (delta / dt) * 0.5f;
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::ScrollBy(glm::vec2 delta) {
    if (!content || !content->rectTransform()) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->rectTransform()->anchoredPosition += delta;
    Clamp();
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    if (!content || !content->rectTransform()) return;
    if (!dragging_ && (velocity_.x != 0 || velocity_.y != 0)) {
        const float dt = Time::unscaledDeltaTime();
        content->rectTransform()->anchoredPosition += velocity_ * dt;
        // The power makes the decay independent of frame rate: two frames of 0.5 s multiply to the
        // same factor as one second.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_.x) < kRestSpeed) velocity_.x = 0;
        if (std::abs(velocity_.y) < kRestSpeed) velocity_.y = 0;
    }
    // Runs even when nothing moved, so content or a viewport that changed size is brought back in
    // range.
    const glm::vec2 correction = Clamp();
    // Reaching an end stops the coasting along that axis.
    if (!dragging_) {
        if (correction.x != 0) velocity_.x = 0;
        if (correction.y != 0) velocity_.y = 0;
    }
}

// Needs content with a rect transform, which the callers check. Edges are compared in pixels, y
// up: a view from 0 to 800 and content from -500 to 780 leave a 20 pixel gap on top, so at scale 2
// the content rises 10 units.
glm::vec2 ScrollRect::Clamp() {
    const float scale = UIRaycast::ScaleOf(gameObject());
    const Rect view = UIRaycast::ScreenRect(Viewport());
    const Rect box = UIRaycast::ScreenRect(*content);
    glm::vec2 fix{0, 0};
    // Content smaller than the viewport rests at the top left; larger content covers it.
    const float right = box.x + box.width, viewRight = view.x + view.width;
    if (box.width <= view.width || box.x > view.x)
        fix.x = view.x - box.x;
    else if (right < viewRight)
        fix.x = viewRight - right;
    const float top = box.y + box.height, viewTop = view.y + view.height;
    if (box.height <= view.height || top < viewTop)
        fix.y = viewTop - top;
    else if (box.y > view.y)
        fix.y = view.y - box.y;
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    fix /= scale;
    content->rectTransform()->anchoredPosition += fix;
    return fix;
}

}  // namespace engine
