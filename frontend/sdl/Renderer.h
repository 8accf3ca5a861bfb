#pragma once
// Draws a frame of the engine on an SDL renderer: the painted level art and the world's
// renderers through the level camera, then the canvases in sorting order, each UI component by
// the function the UIDrawTable holds for its kind. Works the same on a
// window's renderer and on the software renderer of a screenshot.

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "frontend/sdl/RawImageDrawer.h"
#include "frontend/sdl/ShapeCache.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/TextRenderer.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace catnook::frontend {

struct ArtImage;
class PaintedLevelArt;

class Renderer {
public:
    // On a software renderer the art is drawn pre-scaled to the current zoom (scaling every
    // frame on the CPU costs more than the rest of the frame). releaseArtPixels frees painted
    // pixels once they are textures, so a window holds one copy of its level's art; renderers
    // that come and go over the same art (screenshots) keep them.
    Renderer(SDL_Renderer* renderer, bool releaseArtPixels);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current state at engine::Screen's size; the caller presents or reads it.
    void Draw(const engine::SceneManager& scenes);

private:
    bool CoversScreen(const engine::Camera& camera) const;
    void DrawWorld(const engine::Scene& scene, const engine::Camera& camera);
    void DrawCanvases();
    void DrawUIObject(const engine::GameObject& object);
    SDL_Texture* TextureOf(ArtImage& image);
    // The image scaled to width x height, made once per zoom; null when its pixels are gone.
    SDL_Texture* ScaledOf(ArtImage& image, int width, int height);
    // Draws an art image over a screen rectangle, pre-scaled while the zoom holds still.
    void DrawArt(ArtImage& image, const SDL_FRect& at, bool opaque, SDL_Rect steady);
    void UseArt(const std::shared_ptr<PaintedLevelArt>& art);

    SDL_Renderer* renderer_;
    bool prescale_;
    bool releaseArtPixels_;
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<const ArtImage*, Scaled> scaled_;
    float scaledZoom_ = 0;
    float previousZoom_ = 0;
    bool zoomSteady_ = false;
    TextRenderer text_;
    RawImageDrawer rawImages_;
    SpriteCache sprites_;
    ShapeCache shapes_;
    std::shared_ptr<PaintedLevelArt> art_;
    std::unordered_map<const ArtImage*, SDL_Texture*> artTextures_;
};

}  // namespace catnook::frontend
