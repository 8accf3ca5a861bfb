#pragma once
// The painted shapes the renderer draws with: rounded rectangles and the hint ring. Textures are
// made once per size (and colour) and kept.

#include <SDL.h>

#include <map>
#include <tuple>

namespace catnook::frontend {

class ShapeCache {
public:
    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Painted in `colour` (opaque), so drawing it needs no per-frame colour modulation: on a
    // software renderer a modulated blend of a large panel costs several times a plain blend.
    SDL_Texture* RoundedRect(int width, int height, int radius, SDL_Color colour = {255, 255, 255, 255});
    SDL_Texture* Ring();

private:
    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, int, Uint32>, SDL_Texture*> rounded_;
    SDL_Texture* ring_ = nullptr;
};

}  // namespace catnook::frontend
