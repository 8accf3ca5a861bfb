#include "app/LevelFindability.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace catnook::app {

namespace {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb Unpack(std::uint32_t p, float& alpha) {
    alpha = static_cast<float>(p >> 24) / 255.0f;
    return {static_cast<float>((p >> 16) & 0xff) / 255.0f, static_cast<float>((p >> 8) & 0xff) / 255.0f,
            static_cast<float>(p & 0xff) / 255.0f};
}

Rgb Over(Rgb top, float alpha, Rgb under) {
    return {top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
            top.b * alpha + under.b * (1 - alpha)};
}

float Luminance(Rgb c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// What the player sees at a texel: the scenery, then the cat there if `withCat`, then the front.
Rgb Seen(const frontend::LevelArtLayers& l, std::size_t at, bool withCat) {
    float a = 0;
    Rgb colour = Unpack(l.below.pixels[at], a);
    if (withCat) {
        const Rgb cat = Unpack(l.cats.pixels[at], a);
        colour = Over(cat, a, colour);
    }
    const Rgb front = Unpack(l.front.pixels[at], a);
    return Over(front, a, colour);
}

// The camera centre's range on one axis: the view of half-extent `half` stays inside
// [low, low + extent], or is centred when it is wider.
std::pair<float, float> CentreRange(float low, float extent, float half) {
    if (2 * half >= extent) return {low + extent / 2, low + extent / 2};
    return {low + half, low + extent - half};
}

}  // namespace

std::vector<CatFindability> LevelFindability::Measure(const LevelLayout& level) {
    return Measure(level, frontend::LevelArtLayers::Paint(level, kTexelsPerUnit));
}

std::vector<CatFindability> LevelFindability::Measure(const LevelLayout& level,
                                                      const frontend::LevelArtLayers& layers, bool daily) {
    const std::size_t n = level.points.size();
    std::vector<CatFindability> result(n);
    std::vector<double> shown(n, 0), total(n, 0), catLum(n, 0), ringLum(n, 0), ringCount(n, 0);
    for (std::size_t at = 0; at < layers.catAt.size(); ++at) {
        const int cat = layers.catAt[at];
        if (cat < 0 || static_cast<std::size_t>(cat) >= n) continue;
        float frontAlpha = 0;
        Unpack(layers.front.pixels[at], frontAlpha);
        total[cat] += 1;
        shown[cat] += 1 - frontAlpha;
        catLum[cat] += Luminance(Seen(layers, at, true)) * (1 - frontAlpha);
    }
    // The ring: texels within one cat size of the cat's centre that are not the cat.
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = level.points[i];
        const float t = layers.texelsPerUnit;
        const int cx = static_cast<int>((p.position.x - layers.bounds.x) * t);
        const int cy = static_cast<int>((layers.bounds.y + layers.bounds.height - p.position.y) * t);
        const int reach = static_cast<int>(p.size * t);
        for (int y = std::max(0, cy - reach); y < std::min(layers.height, cy + reach); ++y)
            for (int x = std::max(0, cx - reach); x < std::min(layers.width, cx + reach); ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * layers.width + x;
                if (layers.catAt[at] == static_cast<int>(i)) continue;
                ringLum[i] += Luminance(Seen(layers, at, false));
                ringCount[i] += 1;
            }
    }
    const float startHeight = 2 * level.startLensSize;
    const float closestHeight = 2 * level.minMaxLensOncoSize.x;
    for (std::size_t i = 0; i < n; ++i) {
        auto& c = result[i];
        const auto& p = level.points[i];
        c.visible = total[i] > 0 ? static_cast<float>(shown[i] / total[i]) : 0.0f;
        c.startPixels = p.size * kScreen.y / startHeight;
        c.closestPixels = p.size * kScreen.y / closestHeight;
        if (shown[i] > 0 && ringCount[i] > 0) {
            const double a = catLum[i] / shown[i];
            const double b = ringLum[i] / ringCount[i];
            c.contrast = static_cast<float>((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
        c.tappable = Tappable(level, p, daily);
    }
    return result;
}

bool LevelFindability::Tappable(const LevelLayout& level, const FindPointLayout& cat, bool daily) {
    const float aspect = kScreen.x / kScreen.y;
    const auto& b = level.bounds;
    const float r = cat.radius;
    // Every zoom in the allowed range, in small steps: a closer view has a thinner band in world
    // units but less room to move the camera.
    const float lo = level.minMaxLensOncoSize.x;
    const float hi = std::max(lo, level.minMaxLensOncoSize.y);
    for (int step = 0; step <= 16; ++step) {
        const float size = lo + (hi - lo) * static_cast<float>(step) / 16.0f;
        const float halfWidth = size * aspect;
        const auto [xMin, xMax] = CentreRange(b.x, b.width, halfWidth);
        const auto [yMin, yMax] = CentreRange(b.y, b.height, size);
        // The circle inside the view's width, and between the view's bottom and the band.
        const bool across = cat.position.x - r >= xMin - halfWidth &&
                            cat.position.x + r <= xMax + halfWidth && 2 * r <= 2 * halfWidth;
        // Centres cy with cy - size <= y - r and y + r <= cy + size - band.
        auto below = [&, yMin = yMin, yMax = yMax](float share) {
            const float band = 2 * size * share;
            const float needLow = cat.position.y + r - size + band;
            const float needHigh = cat.position.y - r + size;
            return std::max(needLow, yMin) <= std::min(needHigh, yMax);
        };
        if (!across || !below(kHudBandShare)) continue;
        if (!daily || below(kTimeLabelBottom / kScreen.y)) return true;
        // Or beside the time label: centres cx that keep the circle in view and wholly left or
        // right of the label's edges.
        const float leftEdge = 2 * halfWidth * (kTimeLabelLeft / kScreen.x);
        const float rightEdge = 2 * halfWidth * (kTimeLabelRight / kScreen.x);
        const float inViewLow = std::max(xMin, cat.position.x + r - halfWidth);
        const float inViewHigh = std::min(xMax, cat.position.x - r + halfWidth);
        if (std::max(inViewLow, cat.position.x + r + halfWidth - leftEdge) <= inViewHigh) return true;
        if (inViewLow <= std::min(inViewHigh, cat.position.x - r + halfWidth - rightEdge)) return true;
    }
    return false;
}

std::vector<std::string> LevelFindability::Problems(const std::vector<CatFindability>& cats,
                                                    bool firstSetting, const std::string& file) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < cats.size(); ++i) {
        const auto& c = cats[i];
        const int percent = static_cast<int>(std::lround(c.visible * 100));
        if (c.visible < kMinVisible)
            problems.push_back(fmt::format("{}: cats[{}]: only {}% of the cat shows; at least {}% must", file,
                                           i, percent, std::lround(kMinVisible * 100)));
        if (!firstSetting && c.visible > kMaxVisibleAfterFirstSetting)
            problems.push_back(
                fmt::format("{}: cats[{}]: {}% of the cat shows; after the first setting at most {}%", file,
                            i, percent, std::lround(kMaxVisibleAfterFirstSetting * 100)));
        if (!c.tappable)
            problems.push_back(fmt::format(
                "{}: cats[{}]: its hit circle stays under the HUD band at every zoom and camera position",
                file, i));
    }
    return problems;
}

}  // namespace catnook::app
