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

struct ArtImage;
class PaintedLevelArt;

class Renderer {
public:
    // releasePixels frees painted pixels once they are textures (a window keeps only one copy).
    Renderer(SDL_Renderer* renderer, bool releasePixels);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current state at engine::Screen's size; the caller presents or reads it.
    void Draw(const engine::SceneManager& scenes);

private:
    void DrawWorld(const engine::Scene& scene, const engine::Camera& camera);
    void DrawCanvases();
    void DrawUIObject(const engine::GameObject& object);
    SDL_Texture* TextureOf(ArtImage& image);
    SDL_Texture* RoundedRect(int width, int height, int radius);
    SDL_Texture* Ring();
    void UseArt(const std::shared_ptr<PaintedLevelArt>& art);

    SDL_Renderer* renderer_;
    bool releasePixels_;
    TextRenderer text_;
    std::shared_ptr<PaintedLevelArt> art_;
    std::unordered_map<const ArtImage*, SDL_Texture*> artTextures_;
    std::map<std::tuple<int, int, int>, SDL_Texture*> rounded_;
    SDL_Texture* ring_ = nullptr;
};

}  // namespace catnook::frontend
