#pragma once
// The painted shapes the renderer draws with: white rounded rectangles (tinted per use) and the
// hint ring. Textures are made once per size and kept.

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

    SDL_Texture* RoundedRect(int width, int height, int radius);
    SDL_Texture* Ring();

private:
    SDL_Renderer* renderer_;
    std::map<std::tuple<int, int, int>, SDL_Texture*> rounded_;
    SDL_Texture* ring_ = nullptr;
};

}  // namespace catnook::frontend
