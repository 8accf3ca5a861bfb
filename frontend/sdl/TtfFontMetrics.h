#pragma once
// The label font's real metrics for text layout, measured once per character at a reference
// size and scaled. One instance for the process, installed by the first text renderer: layouts
// made before then (headless) use the engine's estimate.

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/ui/FontMetrics.h"

namespace catnook::frontend {

class TtfFontMetrics final : public engine::FontMetrics {
public:
    // Null when no font can be opened.
    static const TtfFontMetrics* Shared();

    float Advance(char32_t character, bool bold, float size) const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;

private:
    TtfFontMetrics(TTF_Font* regular, TTF_Font* bold);

    TTF_Font* regular_;
    TTF_Font* bold_;
    mutable std::unordered_map<char32_t, float> advances_[2];
};

}  // namespace catnook::frontend
