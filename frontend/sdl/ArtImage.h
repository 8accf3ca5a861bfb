#pragma once
// Pixels painted off the main thread and uploaded later: 32-bit ARGB words (SDL's ARGB8888,
// straight alpha), rows top to bottom.

#include <cstdint>
#include <vector>

namespace catnook::frontend {

struct ArtImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
};

}  // namespace catnook::frontend
