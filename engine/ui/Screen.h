#pragma once
// Screen metrics in pixels, set by the backend (the headless screen is a phone's 1080x1920).

namespace engine {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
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
    static void Reset() { state_ = ScreenState{}; }

private:
    static inline ScreenState state_{};
};

}  // namespace engine
