/*
 * Polls the mouse on each Update and turns it into button clicks, scroll drags and wheel
 * scrolling. A press records the button and scroll view under the pointer. Later frames either
 * turn the press into a drag, which forgets the button, or leave the click to be settled on
 * release.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

namespace {

template <class T>
T* TopmostUnder(glm::vec2 pointer) {
    const auto hits = UIRaycast::RaycastAll(pointer);
    return hits.empty() ? nullptr : hits.front()->GetComponentInParent<T>();
}

}  // namespace

void EventSystem::Update() {
    const glm::vec2 pointer{Input::mousePosition()};
    if (const glm::vec2 wheel = Input::mouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
        if (auto* scroll = TopmostUnder<ScrollRect>(pointer)) scroll->ScrollBy(wheel * -60.0f);

    if (Input::GetMouseButtonDown(0)) {
        pressed_ = TopmostUnder<Button>(pointer);
        scroll_ = TopmostUnder<ScrollRect>(pointer);
        pressedAt_ = pointer;
        dragging_ = false;
    }
    // The release frame counts too, so a pointer that crosses the threshold only then still drags
    // instead of clicking.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) {
        if (auto* scroll = scroll_.get()) {
            if (!dragging_ && glm::distance(pointer, pressedAt_) > dragThreshold) {
                dragging_ = true;
                pressed_ = nullptr;
                scroll->BeginDrag(pressedAt_);
            }
            if (dragging_) scroll->Drag(pointer);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        if (auto* scroll = scroll_.get(); scroll && dragging_) scroll->EndDrag();
        // The same button must be topmost again at release, so sliding off it cancels the click.
        if (auto* button = pressed_.get(); button && TopmostUnder<Button>(pointer) == button) button->Click();
        pressed_ = nullptr;
        scroll_ = nullptr;
        dragging_ = false;
    }
}

}  // namespace engine
