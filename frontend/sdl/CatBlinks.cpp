#include "frontend/sdl/CatBlinks.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"
#include "frontend/sdl/ArtTileCache.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/PaintedLevelArt.h"

namespace catnook::frontend {

CatBlinks::~CatBlinks() {
    Use(nullptr);
}

void CatBlinks::Use(const std::shared_ptr<PaintedLevelArt>& art) {
    if (art == art_) return;
    for (auto& [cat, sprite] : sprites_) SDL_DestroyTexture(sprite.texture);
    sprites_.clear();
    art_ = art;
}

SDL_Texture* CatBlinks::Texture(int cat, int pixels) {
    Sprite& sprite = sprites_[cat];
    if (sprite.texture && sprite.pixels >= pixels) return sprite.texture;
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    sprite = {};
    const SceneCat& painted = art_->cats()[static_cast<std::size_t>(cat)];
    const ArtImage image = CatPainter::Blink(painted.art, painted.coat, pixels);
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

void CatBlinks::Draw(const std::vector<glm::vec2>& markers,
                     const std::function<SDL_FRect(glm::vec2 center, glm::vec2 size)>& toScreen) {
    if (!art_) return;
    for (const glm::vec2 marker : markers) {
        const int cat = art_->CatNear(marker);
        if (cat < 0 || !art_->scene().HeadClear(static_cast<std::size_t>(cat))) continue;
        const SceneCat& painted = art_->cats()[static_cast<std::size_t>(cat)];
        const SDL_FRect at = toScreen(painted.position, {painted.size, painted.size});
        if (at.x + at.w < 0 || at.y + at.h < 0 || at.x > static_cast<float>(engine::Screen::width()) ||
            at.y > static_cast<float>(engine::Screen::height()))
            continue;
        const int pixels = std::clamp(static_cast<int>(std::ceil(at.w)), 8, 1024);
        if (SDL_Texture* texture = Texture(cat, pixels)) {
            // Snapped like the tiles, so the lids sit exactly on the painted eyes.
            const SDL_Rect dst = ArtTileCache::Snapped(at);
            SDL_RenderCopy(renderer_, texture, nullptr, &dst);
        }
    }
}

}  // namespace catnook::frontend
