#pragma once
// The UI input module of a scene tree: routes the pointer to the UI under it. A press and
// release over the same button clicks it; a press on a scroll view that moves further than a
// tap's slop drags it instead (and clicks nothing); the wheel scrolls the scroll view under the
// pointer. Only the topmost element under the pointer is considered.

#include <glm/vec2.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Button;
class ScrollRect;

class EventSystem : public Component {
public:
    // Pixels the pointer may move between press and release and still click.
    float dragThreshold = 10;

protected:
    void Update() override;

private:
    Ref<Button> pressed_;
    Ref<ScrollRect> scroll_;
    glm::vec2 pressedAt_{0};
    bool dragging_ = false;
};

}  // namespace engine
