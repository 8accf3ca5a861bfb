/*
 * Turns the screen's safe rectangle into anchors between 0 and 1, kept in statics for layouts to
 * read. Refresh compares the screen with the last reading and, on a change, lifts the bottom edge
 * by BannerHeight before dividing by the screen size.
 */
#include "kit/SafeArea/SafeArea.h"

#include <cmath>

#include "engine/core/ProcessState.h"

namespace kit {

// For example, 1920 pixels at 420 dpi: 2.625 rounds to 3, 1920 is above 1200 but within 2160, so
// the banner takes 64 * 3 = 192 pixels.
int SafeArea::BannerHeight(int screenHeight, float dpi) {
    // Density buckets of 160 dpi, rounded halves to even by the default rounding mode.
    const int s = static_cast<int>(std::nearbyint(static_cast<double>(dpi) / 160.0));
    if (screenHeight <= 400 * s) return 32 * s;
    if (screenHeight <= 720 * s) return 64 * s;
    if (screenHeight <= 896 * s) return 72 * s;
    return 96 * s;
}

void SafeArea::Refresh() {
    auto& s = statics;
    const engine::PixelRect safe = engine::Screen::safeArea();
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const auto orientation = engine::Screen::orientation();
    if (safe == s.LastSafeArea && width == s.LastScreenWidth && height == s.LastScreenHeight &&
        orientation == s.LastOrientation)
        return;
    // Remembered before the checks below, so a rejected reading is not tried again until something
    // changes, and the previous anchors stay in force.
    s.LastScreenWidth = width;
    s.LastScreenHeight = height;
    s.LastOrientation = orientation;
    s.LastSafeArea = safe;
    if (width < 1 || height < 1) return;
    const float banner = static_cast<float>(BannerHeight(height, engine::Screen::dpi()));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // With safe.y 0, a banner of 192 and a height of 1920, the bottom anchor is 0.1.
    const glm::vec2 min{static_cast<float>(safe.x) / w, (static_cast<float>(safe.y) + banner) / h};
    const glm::vec2 max{static_cast<float>(safe.x + safe.width) / w,
                        static_cast<float>(safe.y + safe.height) / h};
    if (min.x < 0 || min.y < 0 || max.x < 0 || max.y < 0) return;
    s.AnchorMin = min;
    s.AnchorMax = max;
}

namespace {
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Kit, [] { SafeArea::ResetStatics(); });
}  // namespace

}  // namespace kit
