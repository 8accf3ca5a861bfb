#pragma once
// Game clocks, sampled once per frame so every hook and routine of a frame sees the same time.
// Scaled time follows timeScale (0 pauses the game); unscaled time always runs.

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    int frameCount = 0;
};

class Time {
public:
    // Seconds of scaled game time since the previous frame, and since the start.
    static float deltaTime() { return state_.deltaTime; }
    static float time() { return static_cast<float>(state_.time); }
    // Real seconds since the previous frame, and since the start, ignoring timeScale.
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static double timeAsDouble() { return state_.time; }
    static double unscaledTimeAsDouble() { return state_.unscaledTime; }
    // Frames begun since the start (the first frame is 1).
    static int frameCount() { return state_.frameCount; }
    static float timeScale() { return state_.timeScale; }
    // A negative scale is a mistake: logged, and the scale is left as it was.
    static void SetTimeScale(float scale);

    // Engine side: begins a frame that took unscaledDt real seconds.
    static void BeginFrame(float unscaledDt);
    // Back to zero clocks and scale 1 (a new engine, or a test).
    static void Reset() { state_ = TimeState{}; }

private:
    static inline TimeState state_{};
};

}  // namespace engine
