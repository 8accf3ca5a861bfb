#pragma once
// Draws a frame of the engine on an SDL renderer: the painted level art and the world's
// renderers through the level camera, then the canvases in sorting order. Works the same on a
// window's renderer and on the software renderer of a screenshot.

#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "frontend/sdl/TextRenderer.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace catnook::frontend {

class ArtTileCache;
class PaintedLevelArt;

class Renderer {
public:
    // On a software renderer the art is drawn pre-scaled to the current zoom (scaling every
    // frame on the CPU costs more than the rest of the frame). A window's renderer has its art
    // tiles painted in the background (coarser ones stand in meanwhile) and frees the level's
    // painted pixels once they are textures, so it holds one copy; other renderers (screenshots)
    // wait for every tile a frame shows and leave the level's pixels for the next one.
    Renderer(SDL_Renderer* renderer, bool window);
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
    // A cat drawn over the tiles (while it fades out), painted at about its size on screen.
    SDL_Texture* CatSprite(int cat, int pixels);
    SDL_Texture* RoundedRect(int width, int height, int radius);
    SDL_Texture* Ring();
    void UseArt(const std::shared_ptr<PaintedLevelArt>& art);

    SDL_Renderer* renderer_;
    bool prescale_;
    bool window_;
    float previousZoom_ = 0;
    TextRenderer text_;
    std::shared_ptr<PaintedLevelArt> art_;
    std::unique_ptr<ArtTileCache> tiles_;
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int pixels = 0;
    };
    std::unordered_map<int, Sprite> catSprites_;
    std::map<std::tuple<int, int, int>, SDL_Texture*> rounded_;
    SDL_Texture* ring_ = nullptr;
};

}  // namespace catnook::frontend
