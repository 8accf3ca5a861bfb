#pragma once
// Labels through SDL2_ttf: rich-text runs composed into one texture per distinct text, size and
// colour, cached while they are drawn. The font is looked up at run time among the installed
// DejaVu fonts (fonts-dejavu-core), then any TrueType font under /usr/share/fonts.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static std::optional<std::filesystem::path> FindFont(bool bold);
    bool available() const { return regularPath_.has_value(); }

    // Draws text centred in rect (renderer pixels, y down). autoSize fits it to the rectangle.
    void Draw(const std::string& text, float fontSize, bool autoSize, const SDL_FRect& rect, Rgba colour,
              float alpha);
    // Drops textures not drawn since the previous call.
    void EndFrame();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    using Key = std::tuple<std::string, int, std::uint32_t>;

    TTF_Font* Font(int pixels, bool bold);
    Cached* Render(const std::string& text, int pixels, Rgba colour);
    int FitPixels(const std::string& text, const SDL_FRect& rect);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::optional<std::filesystem::path> regularPath_;
    std::optional<std::filesystem::path> boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Cached> cache_;
};

}  // namespace catnook::frontend
