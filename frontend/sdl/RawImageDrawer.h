#pragma once
// Draws raw images: a tiling pattern, by name, repeated over the image's rectangle and shifted
// by its uvRect (texture units, wrapping). A pattern's tile is painted once per size and colour
// it is drawn at.

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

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
    // The tile at width x height pixels in colour; null (and one warning) for a pattern no one
    // paints.
    SDL_Texture* Tile(const std::string& name, int width, int height, SDL_Color colour);

    SDL_Renderer* renderer_;
    using TileKey = std::tuple<std::string, int, int, Uint32>;
    std::map<TileKey, SDL_Texture*> tiles_;
    std::set<std::string> unknown_;
};

}  // namespace catnook::frontend
