#pragma once
// The pointer, touches and scroll wheel as one snapshot per frame. The backend reports device
// changes between frames (Feed*); the engine latches them at the start of each frame, so every
// component sees the same input for the whole frame. Screen positions are pixels with the
// origin at the bottom left.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
};

struct InputState {
    // Latched for the current frame.
    bool buttonDown = false;
    bool buttonUp = false;
    bool buttonHeld = false;
    glm::vec2 pointer{0.0f};
    glm::vec2 scrollDelta{0.0f};
    std::vector<Touch> touches;
    bool touchSupported = false;
    // Reported by the backend since the last latch.
    bool devicePressed = false;
    bool pendingDown = false;
    bool pendingUp = false;
    glm::vec2 devicePointer{0.0f};
    glm::vec2 pendingScroll{0.0f};
    std::vector<Touch> deviceTouches;
};

class Input {
public:
    Input() = delete;

    // The primary button (left mouse button, or the first finger on a touch screen): pressed this
    // frame, released this frame, down now. Only button 0 exists.
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && state_.buttonDown; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && state_.buttonUp; }
    static bool GetMouseButton(int button = 0) { return button == 0 && state_.buttonHeld; }
    // Pointer position in screen pixels, depth 0.
    static glm::vec3 mousePosition() { return {state_.pointer, 0.0f}; }
    // Wheel movement this frame (y: away from the user is positive).
    static glm::vec2 mouseScrollDelta() { return state_.scrollDelta; }
    static int touchCount() { return static_cast<int>(state_.touches.size()); }
    // The i-th active touch; out of range throws std::out_of_range.
    static const Touch& GetTouch(int index) { return state_.touches.at(static_cast<std::size_t>(index)); }
    // Whether a touch screen is present; pointer code then reads touches instead of the mouse.
    static bool touchSupported() { return state_.touchSupported; }

    // Backend side. A press and release between two frames still gives one down and one up.
    static void FeedPointer(glm::vec2 screenPosition);
    static void FeedButton(bool pressed);
    static void FeedScroll(glm::vec2 delta);
    static void FeedTouches(std::vector<Touch> touches);
    static void SetTouchSupported(bool supported) { state_.touchSupported = supported; }

    // Engine side: makes what the backend reported the current frame's input.
    static void BeginFrame();
    static void Reset() { state_ = InputState{}; }

private:
    static inline InputState state_{};
};

}  // namespace engine
