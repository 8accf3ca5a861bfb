#pragma once
// Pictures of a level's cats as textures, one per cat, painted at about the size they show on
// screen and painted again only when shown larger: a fading cat, a blink. Forgotten when another
// level's art is shown.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "frontend/sdl/ArtImage.h"

namespace catnook::frontend {

class PaintedLevelArt;

class CatSprites {
public:
    // Paints a cat's pose in its coat on a square of pixels on a side; an empty image for none.
    using Paint = std::function<ArtImage(std::string_view art, std::string_view coat, int pixels)>;

    CatSprites(SDL_Renderer* renderer, Paint paint) : renderer_(renderer), paint_(std::move(paint)) {}
    ~CatSprites();
    CatSprites(const CatSprites&) = delete;
    CatSprites& operator=(const CatSprites&) = delete;

    void Use(const std::shared_ptr<PaintedLevelArt>& art);
    const std::shared_ptr<PaintedLevelArt>& art() const { return art_; }
    // The cat's picture at least `pixels` on a side, or null when it paints nothing.
    SDL_Texture* Get(int cat, int pixels);

private:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int pixels = 0;
    };
    SDL_Renderer* renderer_;
    Paint paint_;
    std::shared_ptr<PaintedLevelArt> art_;
    std::unordered_map<int, Sprite> sprites_;
};

}  // namespace catnook::frontend
