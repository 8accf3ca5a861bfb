/*
 * Advances the shared game clocks once per frame and rejects negative time scales.
 */
#include "engine/time/Time.h"

#include "engine/core/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    if (scale < 0) {
        Log::Format(LogLevel::Error, "Time scale {} is negative; keeping {}", scale, state_.timeScale);
        return;
    }
    state_.timeScale = scale;
}

void Time::BeginFrame(float unscaledDt) {
    state_.unscaledDeltaTime = unscaledDt;
    // At scale 0.5, a 0.02 s frame adds 0.01 to time and 0.02 to unscaledTime.
    state_.deltaTime = unscaledDt * state_.timeScale;
    state_.unscaledTime += unscaledDt;
    state_.time += state_.deltaTime;
    ++state_.frameCount;
}

}  // namespace engine
