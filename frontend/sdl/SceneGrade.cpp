#include "frontend/sdl/SceneGrade.h"

#include <algorithm>
#include <cmath>

namespace catnook::frontend {

namespace {
// Contrast spreads or gathers the values about the middle grey.
constexpr float kContrast[] = {0.7f, 1.0f, 1.35f};
// Less brightness scales toward black; more lifts toward white, so the lightest keep their shape.
constexpr float kDim = 0.78f;
constexpr float kLift = 0.25f;

int Index(int step) {
    return std::clamp(step, -1, 1) + 1;
}
}  // namespace

SceneGrade::SceneGrade(int brightness, int contrast)
    : brightness_(std::clamp(brightness, -1, 1)), contrast_(std::clamp(contrast, -1, 1)) {
    for (int v = 0; v < 256; ++v) {
        float x = static_cast<float>(v) / 255.0f;
        x = (x - 0.5f) * kContrast[Index(contrast_)] + 0.5f;
        x = std::clamp(x, 0.0f, 1.0f);
        if (brightness_ < 0) x *= kDim;
        if (brightness_ > 0) x += (1.0f - x) * kLift;
        table_[static_cast<std::size_t>(v)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255));
    }
}

void SceneGrade::Apply(ArtImage& image) const {
    if (identity()) return;
    for (std::uint32_t& p : image.pixels) {
        const std::uint32_t r = table_[(p >> 16) & 0xff];
        const std::uint32_t g = table_[(p >> 8) & 0xff];
        const std::uint32_t b = table_[p & 0xff];
        p = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
    }
}

}  // namespace catnook::frontend
