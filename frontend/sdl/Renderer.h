#pragma once
// Draws a frame of the engine on an SDL renderer: the painted level art and the world's
// renderers through the level camera, then the canvases in sorting order, each UI component by
// the function the UIDrawTable holds for its kind. Works the same on a
// window's renderer and on the software renderer of a screenshot.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "frontend/sdl/CatBlinks.h"
#include "frontend/sdl/CatSprites.h"
#include "frontend/sdl/ParticleDrawer.h"
#include "frontend/sdl/RawImageDrawer.h"
#include "frontend/sdl/ShapeCache.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/StillLayer.h"
#include "frontend/sdl/TextRenderer.h"

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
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
    // Whether a frame drawn now would differ from the last one drawn: the scenes changed, art
    // tiles or sparks are on their way, or a change is only a few frames old (pre-scaled art is
    // remade once the zoom holds). False lets a window at rest skip the frame.
    bool NeedsDraw(const engine::SceneManager& scenes);

private:
    // The scene whose camera draws the world, and that camera; nulls for none.
    static std::pair<const engine::Scene*, const engine::Camera*> World(const engine::SceneManager& scenes);
    bool CoversScreen(const engine::Camera& camera) const;
    void DrawWorld(const engine::Scene& scene, const engine::Camera& camera);
    // World art named "sprite:<name>" is the UI sprite <name>, drawn centred on its object, as
    // many world units across as the object's scale (mirrored where its x scale is negative),
    // turned by its rotation about z.
    static constexpr const char* kSpritePrefix = "sprite:";
    void DrawWorldSprite(const engine::MeshRenderer& r, const engine::Camera& camera);
    void DrawCanvases();
    void DrawUIObject(const engine::GameObject& object);
    void ClearToBackground();
    void UseArt(const std::shared_ptr<PaintedLevelArt>& art);

    SDL_Renderer* renderer_;
    bool prescale_;
    bool window_;
    float previousZoom_ = 0;
    TextRenderer text_;
    RawImageDrawer rawImages_;
    ParticleDrawer particles_;
    SpriteCache sprites_;
    ShapeCache shapes_;
    CatBlinks blinks_;
    std::shared_ptr<PaintedLevelArt> art_;
    std::unique_ptr<ArtTileCache> tiles_;
    // Cats drawn over the tiles while they fade out.
    CatSprites catSprites_;
    std::optional<std::uint64_t> lastPrint_;
    int settleFrames_ = 0;
    // Draws the canvases over a scrolling pattern at rest; only over a screen nothing else drew on.
    StillLayer still_;
    // Whether the world drew anything this frame.
    bool drawnOver_ = false;
};

}  // namespace catnook::frontend
