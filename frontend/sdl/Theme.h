#pragma once
// The one place the desktop look is decided: colours, corner radii, type sizes and the scenery
// palette. Everything the renderer and the painters draw takes its values from here.

#include <cstdint>

namespace catnook::frontend {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Rgba&) const = default;
};

struct Theme {
    // Behind everything: what shows outside a level's art and in scenes without art.
    static constexpr Rgba background{247, 239, 226, 255};
    // UI elements keep their game colours; these are for what the renderer adds (pressed and
    // disabled looks, outlines).
    static constexpr float pressedShade = 0.78f;
    static constexpr float disabledAlpha = 0.5f;
    static constexpr Rgba hintOutline{255, 214, 64, 255};
    static constexpr Rgba catLine{52, 38, 34, 255};

    // Corner radius of rounded images, in screen pixels at a 1080-pixel-wide screen.
    static constexpr float cornerRadius = 28;
    // Button radius, rounder than panels.
    static constexpr float buttonRadius = 40;
    // Type sizes are the labels' own; these bound auto-sized text.
    static constexpr float minTextSize = 12;
    static constexpr float maxTextSize = 160;
    // Share of a rectangle's height that auto-sized text fills.
    static constexpr float autoTextFill = 0.72f;

    // Scenery: sky from top to horizon, ground, hills, and the foliage of front bushes.
    static constexpr Rgba skyTop{142, 196, 232, 255};
    static constexpr Rgba skyHorizon{226, 240, 236, 255};
    static constexpr Rgba ground{148, 190, 104, 255};
    static constexpr Rgba groundDark{118, 160, 84, 255};
    static constexpr Rgba hillFar{176, 206, 160, 255};
    static constexpr Rgba hillNear{132, 178, 110, 255};
    static constexpr Rgba foliage{84, 140, 74, 255};
    static constexpr Rgba foliageLight{112, 168, 90, 255};
    static constexpr Rgba wood{164, 116, 78, 255};
    static constexpr Rgba wall{232, 206, 170, 255};
    static constexpr Rgba roof{190, 92, 70, 255};
    static constexpr Rgba window{120, 164, 196, 255};
    static constexpr Rgba flower{236, 120, 140, 255};
    static constexpr Rgba flowerAlt{250, 220, 96, 255};
};

}  // namespace catnook::frontend
