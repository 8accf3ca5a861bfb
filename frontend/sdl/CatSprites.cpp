/*
 * Holds up to one texture per cat index, painted on demand, and destroys it when a larger one is
 * needed, when other art is set or when the cache itself goes.
 */
#include "frontend/sdl/CatSprites.h"

#include "frontend/sdl/PaintedLevelArt.h"

namespace catnook::frontend {

CatSprites::~CatSprites() {
    Use(nullptr);
}

void CatSprites::Use(const std::shared_ptr<PaintedLevelArt>& art) {
    if (art == art_) return;
    for (auto& [cat, sprite] : sprites_) SDL_DestroyTexture(sprite.texture);
    sprites_.clear();
    art_ = art;
}

SDL_Texture* CatSprites::Get(int cat, int pixels) {
    Sprite& sprite = sprites_[cat];
    if (sprite.texture && sprite.pixels >= pixels) return sprite.texture;
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    sprite = {};
    // Needs an art set through Use, and a cat that is an index into its cats.
    const SceneCat& painted = art_->cats()[static_cast<std::size_t>(cat)];
    const ArtImage image = paint_(painted.art, painted.coat, pixels);
    // The entry stays without a texture, so the next call paints again.
    if (image.empty()) return nullptr;
    sprite.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels, pixels);
    sprite.pixels = pixels;
    if (sprite.texture) {
        SDL_UpdateTexture(sprite.texture, nullptr, image.pixels.data(), pixels * 4);
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    }
    return sprite.texture;
}

}  // namespace catnook::frontend
