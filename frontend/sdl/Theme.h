#pragma once
// The level art's palette: the scenery's colours, the cats' line and the hint ring. The painters
// take their values from here; the screens' look is kit::Theme's.

#include <cstdint>

namespace catnook::frontend {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Rgba&) const = default;
};

struct Theme {
    // The hint ring and the cats' line belong to the level's art; the screens' look is the
    // run-time kit::Theme.
    static constexpr Rgba hintOutline{255, 214, 64, 255};
    static constexpr Rgba catLine{52, 38, 34, 255};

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
