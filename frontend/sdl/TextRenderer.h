#pragma once
// Labels through SDL2_ttf: the label's own layout (wrapped, aligned, sized) drawn as runs of one
// style, composed into one texture per distinct text, layout and colour, cached while drawn and a while after. The font is
// looked up at run time among the installed DejaVu fonts (fonts-dejavu-core), then any TrueType font under
// /usr/share/fonts.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/sdl/Theme.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimator.h"

namespace engine {
class Label;
}

namespace catnook::frontend {

class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static std::optional<std::filesystem::path> FindFont(bool bold);
    bool available() const { return regularPath_.has_value(); }

    // Draws the label in rect (renderer pixels, y down), scale being pixels per layout unit.
    void Draw(const engine::Label& label, const SDL_FRect& rect, float scale, Rgba colour, float alpha);
    // The same, each laid-out character drawn on its own with the look of its index: its colour
    // and alpha, moved by its offset, turned by its z rotation and scaled around its middle.
    void Draw(const engine::Label& label, const SDL_FRect& rect, float scale, float alpha,
              const std::vector<Features::SimpleAnimation::TextAddon::TextAnimator::CharLook>& looks);
    // Drops textures not drawn since the previous call.
    void EndFrame();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        // The texture's top left corner from the rectangle's, in pixels.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int idle = 0;  // sweeps since it was last drawn
    };
    using Key = std::tuple<std::string, int, int, int, int, std::uint32_t>;
    // One character in white (tinted when drawn), by its text, pixel size and weight.
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int idle = 0;  // sweeps since it was last drawn
    };
    using GlyphKey = std::tuple<std::string, int, bool>;

    TTF_Font* Font(int pixels, bool bold);
    Cached* Render(const engine::Label& label, const SDL_FRect& rect, float scale, Rgba colour);
    Glyph* RenderGlyph(const std::string& text, int pixels, bool bold);
    int Pixels(float fontSize, float scale) const;

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::optional<std::filesystem::path> regularPath_;
    std::optional<std::filesystem::path> boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Cached> cache_;
    std::map<GlyphKey, Glyph> glyphs_;
};

}  // namespace catnook::frontend
