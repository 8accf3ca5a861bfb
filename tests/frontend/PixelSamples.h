#pragma once
// Reading screenshots by pixel samples: a colour at a screen point and a loose comparison, so
// tests check what matters and the painting can change freely.

#include <cstdint>
#include <cstdlib>

#include <glm/vec2.hpp>

#include "engine/object/GameObject.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/Screenshot.h"

namespace catnook::frontend::test {

struct Rgb {
    int r, g, b;
};

inline Rgb ColourAt(const Picture& p, glm::vec2 screen) {
    // Screen positions count from the bottom; picture rows from the top.
    const std::uint32_t v = p.At(static_cast<int>(screen.x), p.height - 1 - static_cast<int>(screen.y));
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels of about the colour inside the object's rectangle (its edge left out).
inline int CountNear(const Picture& shot, const engine::GameObject& object, Rgb colour, int tolerance) {
    const engine::Rect r = engine::UIRaycast::ScreenRect(object);
    int n = 0;
    for (float y = r.y + 1; y < r.y + r.height - 1; y += 1)
        for (float x = r.x + 1; x < r.x + r.width - 1; x += 1)
            if (Near(ColourAt(shot, {x, y}), colour, tolerance)) ++n;
    return n;
}

}  // namespace catnook::frontend::test
