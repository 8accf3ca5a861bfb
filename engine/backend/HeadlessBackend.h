#pragma once
// Runs the engine without a window: fixed 1/60 s frames, as fast as the CPU allows, so a run is
// the same every time.

#include <functional>
#include <optional>

namespace engine {

class Engine;

class HeadlessBackend {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Steps frames until the application quits or `seconds` of run time (unscaled: it runs on
    // while the game is paused) have passed. Before each frame `beforeFrame` runs (scripted
    // input goes there). Returns the frames stepped.
    long Run(Engine& engine, std::optional<double> seconds, const std::function<void()>& beforeFrame = {});
};

}  // namespace engine
