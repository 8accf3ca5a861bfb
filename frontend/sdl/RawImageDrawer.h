#pragma once
// Draws raw images: a tiling pattern, by name, repeated over the image's rectangle and shifted
// by its uvRect (texture units, wrapping). A pattern's tile is painted once per size and colour
// it is drawn at.

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

    // What Draw paints: the pattern, nothing, or the pattern's colour over the whole rectangle
    // (the two pictures a PatternLayer mixes).
    enum class Mode { Pattern, Nothing, Filled };
    void SetMode(Mode mode) { mode_ = mode; }

    // rect in renderer pixels (y down); alpha multiplies the image's own.
    void Draw(const extensions::RawImage& image, const SDL_FRect& rect, float alpha);

    // Where Draw puts the pattern: the rectangle in whole pixels, the tile's size, texture and
    // coverage (a byte a texel, rows top down), and the screen position of the tile the
    // rectangle's top-left corner falls in. None where nothing is drawn.
    struct Placement {
        SDL_Rect area{};
        int tileWidth = 0, tileHeight = 0;
        int firstX = 0, firstY = 0;
        SDL_Texture* texture = nullptr;
        const std::vector<Uint8>* coverage = nullptr;
    };
    std::optional<Placement> Place(const extensions::RawImage& image, const SDL_FRect& rect, float alpha);

private:
    struct Tile {
        SDL_Texture* texture = nullptr;
        std::vector<Uint8> coverage;
    };
    // The tile at width x height pixels in colour; null (and one warning) for a pattern no one
    // paints.
    const Tile* TileOf(const std::string& name, int width, int height, SDL_Color colour);

    SDL_Renderer* renderer_;
    Mode mode_ = Mode::Pattern;
    using TileKey = std::tuple<std::string, int, int, Uint32>;
    std::map<TileKey, Tile> tiles_;
    std::set<std::string> unknown_;
};

}  // namespace catnook::frontend
