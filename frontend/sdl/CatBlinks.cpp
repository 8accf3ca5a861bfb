/*
 * Maps each marker to a cat of the current art, leaves out cats whose head is covered or whose box
 * is off the screen, and copies a lid picture from the sprite cache over the cat's box.
 */
#include "frontend/sdl/CatBlinks.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"
#include "frontend/sdl/ArtTileCache.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/PaintedLevelArt.h"

namespace catnook::frontend {

CatBlinks::CatBlinks(SDL_Renderer* renderer) : renderer_(renderer), lids_(renderer, &CatPainter::Blink) {}

void CatBlinks::Draw(const std::vector<glm::vec2>& markers,
                     const std::function<SDL_FRect(glm::vec2 center, glm::vec2 size)>& toScreen) {
    const auto& art = lids_.art();
    if (!art) return;
    for (const glm::vec2 marker : markers) {
        const int cat = art->CatNear(marker);
        // The sign is tested before the cast, since a negative index would become a huge size_t.
        if (cat < 0 || !art->scene().HeadClear(static_cast<std::size_t>(cat))) continue;
        const SceneCat& painted = art->cats()[static_cast<std::size_t>(cat)];
        const SDL_FRect at = toScreen(painted.position, {painted.size, painted.size});
        if (at.x + at.w < 0 || at.y + at.h < 0 || at.x > static_cast<float>(engine::Screen::width()) ||
            at.y > static_cast<float>(engine::Screen::height()))
            continue;
        // Rounding up keeps at least one texel per pixel, so 40.2 gives 41; beyond 1024 the copy
        // stretches the texture instead.
        const int pixels = std::clamp(static_cast<int>(std::ceil(at.w)), 8, 1024);
        if (SDL_Texture* texture = lids_.Get(cat, pixels)) {
            // Snapped like the tiles, so the lids sit exactly on the painted eyes.
            const SDL_Rect dst = ArtTileCache::Snapped(at);
            SDL_RenderCopy(renderer_, texture, nullptr, &dst);
        }
    }
}

}  // namespace catnook::frontend
