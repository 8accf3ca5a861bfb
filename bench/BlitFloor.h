#pragma once
// The floors frame benchmarks are compared with, measured in the same run: an opaque copy of a
// texture over the whole target of a software renderer.

#include <SDL.h>

#include <chrono>

namespace catnook::bench {

class BlitFloor {
public:
    using Clock = std::chrono::steady_clock;

    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
    // Milliseconds per copy of an opaque sourceWidth x sourceHeight texture over the whole
    // target, scaled nearest where the sizes differ: the least a frame drawing that many texels
    // over the screen can cost.
    static double CopyMs(SDL_Renderer* software, int sourceWidth, int sourceHeight);
};

}  // namespace catnook::bench
