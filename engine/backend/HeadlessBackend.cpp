#include "engine/backend/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"

namespace engine {

long HeadlessBackend::Run(Engine& engine, std::optional<double> seconds,
                          const std::function<void()>& beforeFrame) {
    long frames = 0;
    // Unscaled time decides the end, so a paused game (time scale 0) still stops.
    const double start = Time::unscaledTimeAsDouble();
    while (!Application::quitRequested()) {
        if (seconds && Time::unscaledTimeAsDouble() - start >= *seconds - 1e-9) break;
        if (beforeFrame) beforeFrame();
        engine.Step(kFrameSeconds);
        ++frames;
    }
    return frames;
}

}  // namespace engine
