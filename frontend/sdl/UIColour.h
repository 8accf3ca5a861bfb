#pragma once
// Colour channels from the engine's 0..1 floats to SDL's bytes.

#include <SDL.h>

#include <algorithm>

namespace catnook::frontend {

struct UIColour {
    static Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

}  // namespace catnook::frontend
