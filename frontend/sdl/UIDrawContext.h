#pragma once
// What a widget's drawing function gets: the SDL renderer and the shared caches, and the object
// being drawn with its screen rectangle (renderer pixels, y down), the alpha of the canvas
// groups above it and the canvas scale (pixels per layout unit).

#include <SDL.h>

namespace engine {
class GameObject;
}

namespace catnook::frontend {

class RawImageDrawer;
class ShapeCache;
class SpriteCache;
class TextRenderer;

struct UIDrawContext {
    SDL_Renderer* renderer;
    TextRenderer& text;
    SpriteCache& sprites;
    ShapeCache& shapes;
    RawImageDrawer& rawImages;
    const engine::GameObject* object = nullptr;
    SDL_FRect rect{};
    float groupAlpha = 1;
    float scale = 1;
};

}  // namespace catnook::frontend
