#pragma once
// Screen metrics in pixels, set by the backend (the headless screen is a phone's 1080x1920).
// The safe area is the part of the screen free of notches and rounded corners: the whole screen
// unless the platform (or a simulated device) sets insets.

namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

// Pixels kept clear at each edge of the screen.
struct SafeInsets {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const SafeInsets&) const = default;
};

// A pixel rectangle, origin bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    SafeInsets insets;
};

class Screen {
public:
    static int width() { return state_.width; }
    static int height() { return state_.height; }
    static float dpi() { return state_.dpi; }
    static void SetSize(int w, int h) {
        state_.width = w;
        state_.height = h;
    }
    static void SetDpi(float dpi) { state_.dpi = dpi; }
    static void SetSafeInsets(SafeInsets insets) { state_.insets = insets; }
    static const SafeInsets& safeInsets() { return state_.insets; }
    // The screen less the insets (never negative in size).
    static PixelRect safeArea() {
        const auto& i = state_.insets;
        const int w = state_.width - i.left - i.right, h = state_.height - i.top - i.bottom;
        return {i.left, i.bottom, w > 0 ? w : 0, h > 0 ? h : 0};
    }
    static ScreenOrientation orientation() {
        return state_.width > state_.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    static void Reset() { state_ = ScreenState{}; }

private:
    static inline ScreenState state_{};
};

}  // namespace engine
