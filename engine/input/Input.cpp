/*
 * Collects device reports in one static state between frames, and BeginFrame copies them into the
 * fields that game code reads.
 */
#include "engine/input/Input.h"

#include <utility>

namespace engine {

void Input::FeedPointer(glm::vec2 screenPosition) {
    state_.devicePointer = screenPosition;
}

void Input::FeedButton(bool pressed) {
    // Repeated reports of the same state are dropped, so holding the button gives one down edge.
    if (pressed == state_.devicePressed) return;
    state_.devicePressed = pressed;
    (pressed ? state_.pendingDown : state_.pendingUp) = true;
}

void Input::FeedScroll(glm::vec2 delta) {
    state_.pendingScroll += delta;
}

void Input::FeedTouches(std::vector<Touch> touches) {
    state_.deviceTouches = std::move(touches);
}

void Input::BeginFrame() {
    state_.buttonDown = state_.pendingDown;
    state_.buttonUp = state_.pendingUp;
    state_.buttonHeld = state_.devicePressed;
    state_.pointer = state_.devicePointer;
    state_.scrollDelta = state_.pendingScroll;
    state_.touches = state_.deviceTouches;
    // Only edges and scroll are used up; position, touches and the held state last until reported
    // anew.
    state_.pendingDown = state_.pendingUp = false;
    state_.pendingScroll = {0.0f, 0.0f};
}

}  // namespace engine
