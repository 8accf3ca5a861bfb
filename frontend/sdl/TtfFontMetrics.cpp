/*
 * Measures text for layout from fonts opened at one reference size and scales the results to the
 * size asked for. Shared opens the fonts on its first call and returns the same instance, or null,
 * from then on; Advance remembers each character's width per weight.
 */
#include "frontend/sdl/TtfFontMetrics.h"

#include "frontend/sdl/TextRenderer.h"

namespace catnook::frontend {

namespace {
constexpr int kMeasurePixels = 64;
}

const TtfFontMetrics* TtfFontMetrics::Shared() {
    // Opened once and kept to the end of the process: layouts may ask at any time, and closing
    // fonts after SDL_ttf has shut down would crash.
    static const TtfFontMetrics* shared = []() -> const TtfFontMetrics* {
        if (TTF_Init() != 0) return nullptr;
        const auto regular = TextRenderer::FindFont(false);
        const auto bold = TextRenderer::FindFont(true);
        TTF_Font* r = regular ? TTF_OpenFont(regular->c_str(), kMeasurePixels) : nullptr;
        TTF_Font* b = bold ? TTF_OpenFont(bold->c_str(), kMeasurePixels) : nullptr;
        if (!r) return nullptr;
        // Without a bold file a second handle to the regular font is opened, because setting the
        // style on r would make regular text bold too.
        if (!b) {
            b = TTF_OpenFont(regular->c_str(), kMeasurePixels);
            if (b) TTF_SetFontStyle(b, TTF_STYLE_BOLD);
        }
        return new TtfFontMetrics(r, b ? b : r);
    }();
    return shared;
}

TtfFontMetrics::TtfFontMetrics(TTF_Font* regular, TTF_Font* bold) : regular_(regular), bold_(bold) {}

float TtfFontMetrics::Advance(char32_t character, bool bold, float size) const {
    auto& cache = advances_[bold ? 1 : 0];
    auto it = cache.find(character);
    if (it == cache.end()) {
        int advance = 0;
        // A character that cannot be measured counts as half the reference size, 32 pixels.
        if (TTF_GlyphMetrics32(bold ? bold_ : regular_, static_cast<Uint32>(character), nullptr, nullptr,
                               nullptr, nullptr, &advance) != 0)
            advance = kMeasurePixels / 2;
        it = cache.emplace(character, static_cast<float>(advance)).first;
    }
    // An advance of 40 at the reference size of 64 becomes 10 at size 16.
    return it->second * size / kMeasurePixels;
}

float TtfFontMetrics::LineHeight(float size) const {
    return static_cast<float>(TTF_FontLineSkip(regular_)) * size / kMeasurePixels;
}

float TtfFontMetrics::Ascent(float size) const {
    return static_cast<float>(TTF_FontAscent(regular_)) * size / kMeasurePixels;
}

}  // namespace catnook::frontend
