#include "frontend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/PaintedLevelArt.h"
#include "frontend/sdl/Theme.h"
#include "frontend/sdl/UIColour.h"
#include "frontend/sdl/UIDrawContext.h"
#include "frontend/sdl/UIDrawTable.h"

namespace catnook::frontend {

namespace {

// World rectangle to renderer pixels (y down).
SDL_FRect ToScreen(const engine::Camera& camera, glm::vec2 center, glm::vec2 size) {
    const glm::vec3 lo = camera.WorldToScreenPoint({center - size / 2.0f, 0});
    const glm::vec3 hi = camera.WorldToScreenPoint({center + size / 2.0f, 0});
    const float h = static_cast<float>(engine::Screen::height());
    return {lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
}

bool OnScreen(const SDL_FRect& r) {
    return r.x + r.w >= 0 && r.y + r.h >= 0 && r.x <= static_cast<float>(engine::Screen::width()) &&
           r.y <= static_cast<float>(engine::Screen::height());
}

// Pixels snapped outward, so neighbouring tiles meet without seams.
SDL_Rect Snapped(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w));
    const int y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect ToSdl(const engine::Rect& r) {
    const float h = static_cast<float>(engine::Screen::height());
    return {r.x, h - r.y - r.height, r.width, r.height};
}

const engine::Camera* FindCamera(const engine::Scene& scene) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* camera = root->GetComponentInChildren<engine::Camera>()) return camera;
    return nullptr;
}

bool StartsOwnSorting(const engine::GameObject& object) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool releaseArtPixels)
    : renderer_(renderer),
      prescale_(false),
      releaseArtPixels_(releaseArtPixels),
      text_(renderer),
      rawImages_(renderer),
      sprites_(renderer),
      shapes_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) prescale_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    UseArt(nullptr);
}

void Renderer::UseArt(const std::shared_ptr<PaintedLevelArt>& art) {
    if (art == art_) return;
    for (auto& [image, texture] : artTextures_) SDL_DestroyTexture(texture);
    artTextures_.clear();
    for (auto& [image, scaled] : scaled_) SDL_DestroyTexture(scaled.texture);
    scaled_.clear();
    art_ = art;
}

SDL_Texture* Renderer::TextureOf(ArtImage& image) {
    if (auto it = artTextures_.find(&image); it != artTextures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (!image.empty()) {
        // Streaming on a software renderer: locking it hands out its pixels for pre-scaling.
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    prescale_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                    image.width, image.height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            if (releaseArtPixels_) std::vector<std::uint32_t>().swap(image.pixels);
        }
    }
    artTextures_[&image] = texture;
    return texture;
}

SDL_Texture* Renderer::ScaledOf(ArtImage& image, int width, int height) {
    auto it = scaled_.find(&image);
    if (it != scaled_.end() && it->second.width == width && it->second.height == height)
        return it->second.texture;
    if (it != scaled_.end()) {
        SDL_DestroyTexture(it->second.texture);
        scaled_.erase(it);
    }
    if (width <= 0 || height <= 0) return nullptr;
    // Scaled from the unscaled texture: the one copy of the pixels a window keeps.
    SDL_Texture* unscaled = TextureOf(image);
    void* pixels = nullptr;
    int pitch = 0;
    if (!unscaled || SDL_LockTexture(unscaled, nullptr, &pixels, &pitch) != 0) return nullptr;
    int w = 0, h = 0;
    SDL_QueryTexture(unscaled, nullptr, nullptr, &w, &h);
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (source && target && SDL_SoftStretchLinear(source, nullptr, target, nullptr) == 0) {
        texture = SDL_CreateTextureFromSurface(renderer_, target);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
    SDL_UnlockTexture(unscaled);
    scaled_[&image] = Scaled{texture, width, height};
    return texture;
}

void Renderer::DrawArt(ArtImage& image, const SDL_FRect& at, bool opaque, SDL_Rect steady) {
    SDL_Texture* texture = nullptr;
    SDL_Rect dst = Snapped(at);
    if (zoomSteady_) {
        texture = ScaledOf(image, steady.w, steady.h);
        dst = steady;
    }
    if (!texture) {
        texture = TextureOf(image);
        dst = Snapped(at);
    }
    if (!texture) return;
    // Opaque scenery is copied: blending it would cost the software renderer per pixel.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

void Renderer::Draw(const engine::SceneManager& scenes) {
    const engine::Scene* world = nullptr;
    const engine::Camera* camera = nullptr;
    for (const engine::Scene* scene : scenes.loadedScenes()) {
        camera = FindCamera(*scene);
        if (camera && camera->isActiveAndEnabled()) {
            world = scene;
            break;
        }
    }
    UseArt(world ? PaintedLevelArt::For(world->name()) : nullptr);
    // The level's scenery covers the view (the camera is kept inside its bounds), so clearing
    // first would only paint every pixel twice.
    if (!art_ || !CoversScreen(*camera)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Theme::background.r, Theme::background.g, Theme::background.b, 255);
        SDL_RenderClear(renderer_);
    }
    if (world) DrawWorld(*world, *camera);
    DrawCanvases();
    text_.EndFrame();
    sprites_.EndFrame();
}

bool Renderer::CoversScreen(const engine::Camera& camera) const {
    const engine::Rect& b = art_->bounds;
    const SDL_FRect at = ToScreen(camera, b.center(), {b.width, b.height});
    return at.x <= 0 && at.y <= 0 && at.x + at.w >= static_cast<float>(engine::Screen::width()) &&
           at.y + at.h >= static_cast<float>(engine::Screen::height());
}

void Renderer::DrawWorld(const engine::Scene& scene, const engine::Camera& camera) {
    // Pixels per world unit; pre-scaled art is remade only once the zoom holds for a frame.
    const float zoom = static_cast<float>(engine::Screen::height()) / (2 * camera.orthographicSize);
    zoomSteady_ = prescale_ && zoom == previousZoom_;
    previousZoom_ = zoom;
    if (zoomSteady_ && zoom != scaledZoom_) {
        for (auto& [image, scaled] : scaled_) SDL_DestroyTexture(scaled.texture);
        scaled_.clear();
        scaledZoom_ = zoom;
    }
    // Pre-scaled pieces get one size per zoom, a pixel larger than their share so that
    // neighbouring tiles overlap instead of leaving seams as the view pans.
    auto steadyRect = [&](const SDL_FRect& at, glm::vec2 worldSize) {
        return SDL_Rect{static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)),
                        static_cast<int>(std::ceil(worldSize.x * zoom)) + 1,
                        static_cast<int>(std::ceil(worldSize.y * zoom)) + 1};
    };
    auto drawTiles = [&](std::vector<ArtTile>& tiles, bool opaque) {
        for (auto& tile : tiles) {
            const glm::vec2 size{tile.world.width, tile.world.height};
            const SDL_FRect at = ToScreen(camera, tile.world.center(), size);
            if (OnScreen(at)) DrawArt(tile.image, at, opaque, steadyRect(at, size));
        }
    };
    if (art_) drawTiles(art_->back, true);

    std::vector<engine::MeshRenderer*> renderers;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->isActiveAndEnabled()) renderers.push_back(r);
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });

    std::vector<const engine::MeshRenderer*> outlines;
    for (auto* r : renderers) {
        if (r->art == "outline") {
            outlines.push_back(r);
            continue;
        }
        if (!art_) continue;
        const glm::vec2 position{r->gameObject().transform().position()};
        auto* cat = const_cast<PaintedCat*>(art_->CatNear(position));
        if (!cat) continue;
        const glm::vec4 tint =
            r->HasOwnMaterial() ? r->material().GetColor("_Color") : r->sharedMaterial->GetColor("_Color");
        if (tint.a <= 0) continue;
        const SDL_FRect at = ToScreen(camera, cat->position, {cat->size, cat->size});
        if (!OnScreen(at)) continue;
        SDL_Texture* texture = zoomSteady_ ? ScaledOf(cat->image, steadyRect(at, {cat->size, cat->size}).w,
                                                      steadyRect(at, {cat->size, cat->size}).h)
                                           : nullptr;
        const SDL_Rect dst = texture ? steadyRect(at, {cat->size, cat->size}) : Snapped(at);
        if (!texture) texture = TextureOf(cat->image);
        if (!texture) continue;
        SDL_SetTextureColorMod(texture, UIColour::Byte(tint.r), UIColour::Byte(tint.g),
                               UIColour::Byte(tint.b));
        SDL_SetTextureAlphaMod(texture, UIColour::Byte(tint.a));
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }

    if (art_) drawTiles(art_->front, false);

    // Hint outlines go over the front scenery: a hint must be seen even where a bush hides the cat.
    for (const auto* r : outlines) {
        const glm::vec2 position{r->gameObject().transform().position()};
        const PaintedCat* cat = art_ ? art_->CatNear(position) : nullptr;
        const float size = (cat ? cat->size : 2.0f) * 1.35f;
        const SDL_FRect at = ToScreen(camera, cat ? cat->position : position, {size, size});
        if (SDL_Texture* ring = shapes_.Ring()) SDL_RenderCopyF(renderer_, ring, nullptr, &at);
    }
}

void Renderer::DrawCanvases() {
    std::vector<const engine::Canvas*> roots;
    for (const engine::Canvas* canvas : engine::Canvas::Enabled()) {
        const engine::GameObject* parent = canvas->gameObject().parent();
        const bool nested = parent && parent->GetComponentInParent<engine::Canvas>() != nullptr;
        if (!nested || canvas->overrideSorting) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (const auto* canvas : roots) DrawUIObject(canvas->gameObject());
}

void Renderer::DrawUIObject(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const auto group = engine::CanvasGroup::EffectiveFor(object);
    if (group.alpha <= 0) return;

    std::optional<UIDrawContext> context;
    for (const auto& component : object.components()) {
        const UIDrawTable::DrawFunction draw = UIDrawTable::Find(*component);
        if (!draw) continue;
        if (!context) {
            context.emplace(UIDrawContext{renderer_, text_, sprites_, shapes_, rawImages_, &object,
                                          ToSdl(engine::UIRaycast::ScreenRect(object)), group.alpha,
                                          engine::UIRaycast::ScaleOf(object)});
        }
        draw(*context, *component);
    }

    // A rect mask clips its subtree to its rectangle, within any clip already in force.
    const auto* mask = object.GetComponent<engine::RectMask>();
    const bool clips = mask && mask->enabled();
    SDL_Rect outer{};
    const bool hadClip = clips && SDL_RenderIsClipEnabled(renderer_);
    if (clips) {
        if (hadClip) SDL_RenderGetClipRect(renderer_, &outer);
        SDL_Rect own = Snapped(ToSdl(engine::UIRaycast::ScreenRect(object)));
        SDL_Rect clip = own;
        if (hadClip && !SDL_IntersectRect(&own, &outer, &clip)) clip = {0, 0, 0, 0};
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = object.GetChild(i);
        if (!StartsOwnSorting(child)) DrawUIObject(child);
    }
    if (clips) SDL_RenderSetClipRect(renderer_, hadClip ? &outer : nullptr);
}

}  // namespace catnook::frontend
