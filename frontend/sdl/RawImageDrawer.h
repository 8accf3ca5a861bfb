#pragma once
// Draws raw images: a tiling pattern, by name, repeated over the image's rectangle and shifted
// by its uvRect (texture units, wrapping). The patterns are painted once, on first use.

#include <SDL.h>

#include <map>
#include <string>

namespace extensions {
class RawImage;
}

namespace catnook::frontend {

class RawImageDrawer {
public:
    explicit RawImageDrawer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RawImageDrawer();
    RawImageDrawer(const RawImageDrawer&) = delete;
    RawImageDrawer& operator=(const RawImageDrawer&) = delete;

    // rect in renderer pixels (y down); alpha multiplies the image's own.
    void Draw(const extensions::RawImage& image, const SDL_FRect& rect, float alpha);

private:
    // Null (and one warning) for a pattern no one paints.
    SDL_Texture* Pattern(const std::string& name);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> patterns_;
};

}  // namespace catnook::frontend
