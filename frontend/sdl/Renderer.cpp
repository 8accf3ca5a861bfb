/*
 * Draws a frame from the loaded scenes: the level's painted art, its tinted cats, blinks, hint
 * outlines, sprites and particles, then the UI canvases on top. NeedsDraw compares the scene with
 * the last frame it saw and tells whether another Draw is worthwhile. Draw picks the world and its
 * camera, points the art caches at that level and clears the target only where the art leaves
 * gaps. DrawWorld records in drawnOver_ whether the UI lies over a world, and DrawCanvases uses
 * that to choose between the still_ layer and drawing the canvases directly.
 */
#include "frontend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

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
#include "frontend/sdl/ArtTileCache.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/FrameFingerprint.h"
#include "frontend/sdl/PaintedLevelArt.h"
#include "frontend/sdl/UIColour.h"
#include "frontend/sdl/UIDrawContext.h"
#include "frontend/sdl/UIDrawTable.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "kit/Theme/Theme.h"

namespace catnook::frontend {

namespace {

// World rectangle to renderer pixels (y down).
SDL_FRect ToScreen(const engine::Camera& camera, glm::vec2 center, glm::vec2 size) {
    // Screen points count y from the bottom, so the upper corner gives the top edge: in a window
    // 1000 high, corners at y 200 and 300 give a rectangle at y 700, 100 high.
    const glm::vec3 lo = camera.WorldToScreenPoint({center - size / 2.0f, 0});
    const glm::vec3 hi = camera.WorldToScreenPoint({center + size / 2.0f, 0});
    const float h = static_cast<float>(engine::Screen::height());
    return {lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
}

bool OnScreen(const SDL_FRect& r) {
    // Rectangles that merely touch an edge still count as on screen.
    return r.x + r.w >= 0 && r.y + r.h >= 0 && r.x <= static_cast<float>(engine::Screen::width()) &&
           r.y <= static_cast<float>(engine::Screen::height());
}

SDL_FRect ToSdl(const engine::Rect& r) {
    // The engine's rectangle starts at its bottom edge: y 20 and height 100 on a screen 720 high
    // put the top at 600.
    const float h = static_cast<float>(engine::Screen::height());
    return {r.x, h - r.y - r.height, r.width, r.height};
}

const engine::Camera* FindCamera(const engine::Scene& scene) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* camera = root->GetComponentInChildren<engine::Camera>()) return camera;
    return nullptr;
}

bool StartsOwnSorting(const engine::GameObject& object) {
    // DrawCanvases lists such a canvas as a root of its own, so the walk from its parent has to
    // pass it by or it would be drawn twice.
    auto* canvas = object.GetComponent<engine::Canvas>();
    return canvas && canvas->enabled() && canvas->overrideSorting;
}

// Whether the tiles are graded as the player's brightness and contrast ask.
bool GradedAsAsked(const ArtTileCache& tiles) {
    const auto& options = AccessibilityManager::Options();
    return tiles.grade().Matches(options.brightness, options.contrast);
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, bool window)
    : renderer_(renderer),
      prescale_(false),
      window_(window),
      text_(renderer),
      rawImages_(renderer),
      sprites_(renderer),
      shapes_(renderer),
      blinks_(renderer),
      catSprites_(renderer, &CatPainter::Picture),
      still_(renderer, rawImages_) {
    // The flags are known only here, so tiles_ is built in the body, once prescale_ is settled. If
    // the query fails, prescale_ stays false.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) prescale_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    tiles_ = std::make_unique<ArtTileCache>(renderer, prescale_, !window);
}

Renderer::~Renderer() {
    // Takes the art away from the caches while all of them still exist.
    UseArt(nullptr);
}

void Renderer::UseArt(const std::shared_ptr<PaintedLevelArt>& art) {
    // Draw calls this every frame, so the caches are switched only when the level's art really
    // changes, including to or from none.
    if (art == art_) return;
    catSprites_.Use(art);
    art_ = art;
    tiles_->Use(art, window_);
    blinks_.Use(art);
}

std::pair<const engine::Scene*, const engine::Camera*> Renderer::World(const engine::SceneManager& scenes) {
    for (const engine::Scene* scene : scenes.loadedScenes()) {
        // Only the first camera found in a scene is tested; if it is disabled, the search goes on
        // to the next scene.
        const engine::Camera* camera = FindCamera(*scene);
        if (camera && camera->isActiveAndEnabled()) return {scene, camera};
    }
    return {nullptr, nullptr};
}

void Renderer::Draw(const engine::SceneManager& scenes) {
    const auto [world, camera] = World(scenes);
    // Without a world the art becomes null too, and that keeps the test below from dereferencing a
    // null camera.
    UseArt(world ? PaintedLevelArt::For(world->name()) : nullptr);
    // The level's scenery covers the view (the camera is kept inside its bounds), so clearing
    // first would only paint every pixel twice.
    if (!art_ || !CoversScreen(*camera)) ClearToBackground();
    // Reset here because DrawWorld, which sets it, is skipped when there is no world.
    drawnOver_ = false;
    if (world) DrawWorld(*world, *camera);
    DrawCanvases();
    text_.EndFrame();
    sprites_.EndFrame();
}

void Renderer::ClearToBackground() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const glm::vec4 background = kit::Theme::Current().palette().background;
    SDL_SetRenderDrawColor(renderer_, UIColour::Byte(background.r), UIColour::Byte(background.g),
                           UIColour::Byte(background.b), 255);
    SDL_RenderClear(renderer_);
}

bool Renderer::NeedsDraw(const engine::SceneManager& scenes) {
    // Frames drawn after the last change: the one after a zoom settles remakes the pre-scaled art.
    constexpr int kSettleFrames = 3;
    // Each call updates the stored state and may use up a settle frame, so it should be asked once
    // per frame.
    const auto print = FrameFingerprint::Of(scenes);
    // A level's art is painted in the background: it shows up without the scene changing.
    const engine::Scene* world = World(scenes).first;
    // Draw is what updates art_, so this stays true until a frame has been drawn with the new art.
    // Leaving a level counts as well, as null then differs from the old art.
    const bool newArt = (world ? PaintedLevelArt::For(world->name()) : nullptr) != art_;
    const bool changed = !print || print != lastPrint_ || newArt || tiles_->busy() || particles_.busy() ||
                         !GradedAsAsked(*tiles_);
    lastPrint_ = print;
    if (changed) {
        // After a change in one frame, the next three unchanged frames are drawn too and the
        // fourth is skipped.
        settleFrames_ = kSettleFrames;
        return true;
    }
    if (settleFrames_ == 0) return false;
    --settleFrames_;
    return true;
}

bool Renderer::CoversScreen(const engine::Camera& camera) const {
    // Needs art_ to be set. On a 1280 x 720 screen, bounds at (-10, -5) sized 1300 x 730 cover it,
    // while a width of 1285 would end at 1275 and leave a strip to clear.
    const engine::Rect& b = art_->bounds();
    const SDL_FRect at = ToScreen(camera, b.center(), {b.width, b.height});
    return at.x <= 0 && at.y <= 0 && at.x + at.w >= static_cast<float>(engine::Screen::width()) &&
           at.y + at.h >= static_cast<float>(engine::Screen::height());
}

void Renderer::DrawWorld(const engine::Scene& scene, const engine::Camera& camera) {
    // Pixels per world unit; pre-scaled art is remade only once the zoom holds for a frame.
    const float zoom = static_cast<float>(engine::Screen::height()) / (2 * camera.orthographicSize);
    // An orthographicSize of 5 on a screen 1080 high gives 108 pixels a unit. The comparison is
    // exact, so the first frame at a new zoom is never steady; the settle frames in NeedsDraw
    // provide the one that is.
    const bool steady = zoom == previousZoom_;
    previousZoom_ = zoom;

    std::vector<engine::MeshRenderer*> renderers;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->isActiveAndEnabled()) renderers.push_back(r);
    // Stable, so renderers of equal order keep their order in the hierarchy and overlaps do not
    // flicker between frames.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });

    // A cat is painted into the tiles while its drawing is untinted; one that fades (found) is
    // drawn over them instead, and the tiles under it are repainted without it.
    std::vector<const engine::MeshRenderer*> outlines;
    std::vector<const engine::MeshRenderer*> worldSprites;
    std::vector<glm::vec2> blinks;
    std::vector<std::pair<int, glm::vec4>> sprites;
    // One flag for each cat of the art. A cat that no untinted renderer claims stays false and is
    // left out of the tiles.
    std::vector<bool> shown(art_ ? art_->cats().size() : 0, false);
    for (auto* r : renderers) {
        // The marker kinds are sorted out first, so that only the remaining renderers are matched
        // to a painted cat by position.
        if (r->art == "outline") {
            outlines.push_back(r);
            continue;
        }
        if (r->art.starts_with(kSpritePrefix)) {
            worldSprites.push_back(r);
            continue;
        }
        if (r->art == CatBlinks::kMarkerArt) {
            blinks.emplace_back(r->gameObject().transform().position());
            continue;
        }
        if (!art_) continue;
        const int cat = art_->CatNear(glm::vec2{r->gameObject().transform().position()});
        if (cat < 0) continue;
        const glm::vec4 tint =
            r->HasOwnMaterial() ? r->material().GetColor("_Color") : r->sharedMaterial->GetColor("_Color");
        // Only exact opaque white counts as untinted. An alpha of 0.5 sends the cat to the
        // sprites; an alpha of 0 draws it nowhere.
        if (tint == glm::vec4(1.0f))
            shown[static_cast<std::size_t>(cat)] = true;
        else if (tint.a > 0)
            sprites.emplace_back(cat, tint);
    }
    if (art_) {
        const engine::Rect& b = art_->bounds();
        if (!GradedAsAsked(*tiles_)) {
            const auto& options = AccessibilityManager::Options();
            tiles_->Grade({options.brightness, options.contrast});
        }
        // The grade and the set of cats have to be in place before the tiles are drawn, or this
        // frame would show the previous ones.
        tiles_->ShowCats(shown);
        tiles_->Draw(ToScreen(camera, b.center(), {b.width, b.height}), zoom, steady);
    }

    for (const auto& [cat, tint] : sprites) {
        const SceneCat& painted = art_->cats()[static_cast<std::size_t>(cat)];
        const SDL_FRect at = ToScreen(camera, painted.position, {painted.size, painted.size});
        if (!OnScreen(at)) continue;
        // A cat 40.3 pixels wide asks for a 41 pixel picture; one 3000 wide gets 1024 pixels,
        // stretched by the copy.
        const int pixels = std::clamp(static_cast<int>(std::ceil(at.w)), 8, 1024);
        SDL_Texture* texture = catSprites_.Get(cat, pixels);
        if (!texture) continue;
        // Colour and alpha modulation stay on a texture between copies, so both are set for every
        // cat.
        SDL_SetTextureColorMod(texture, UIColour::Byte(tint.r), UIColour::Byte(tint.g),
                               UIColour::Byte(tint.b));
        SDL_SetTextureAlphaMod(texture, UIColour::Byte(tint.a));
        const SDL_Rect dst = ArtTileCache::Snapped(at);
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }

    blinks_.Draw(blinks,
                 [&camera](glm::vec2 center, glm::vec2 size) { return ToScreen(camera, center, size); });

    // Hint outlines go over the front scenery: a hint must be seen even where a bush hides the cat.
    for (const auto* r : outlines) {
        const glm::vec2 position{r->gameObject().transform().position()};
        const int cat = art_ ? art_->CatNear(position) : -1;
        const SceneCat* painted = cat >= 0 ? &art_->cats()[static_cast<std::size_t>(cat)] : nullptr;
        // The ring is 1.35 times the cat's size and centred on its painted position. With no cat
        // nearby it is 2.7 units wide around the marker itself.
        const float size = (painted ? painted->size : 2.0f) * 1.35f;
        const SDL_FRect at = ToScreen(camera, painted ? painted->position : position, {size, size});
        SDL_Texture* ring =
            AccessibilityManager::Options().outlineTwoTone ? shapes_.TwoToneRing() : shapes_.Ring();
        if (ring) SDL_RenderCopyF(renderer_, ring, nullptr, &at);
    }

    for (const auto* r : worldSprites) DrawWorldSprite(*r, camera);

    // The dot is a 32 pixel square with a corner radius of half its side, which makes it round.
    particles_.Draw(
        renderer_, shapes_.RoundedRect(32, 32, 16), scene,
        [&camera](glm::vec2 center, glm::vec2 size) { return ToScreen(camera, center, size); },
        AccessibilityManager::Options().reducedMotion ? ParticleDrawer::kFewerSparks
                                                      : ParticleDrawer::kSparks);
    // Read after the particles' Draw, which may have started new bursts. Any enabled renderer
    // counts, even one that drew nothing this frame.
    drawnOver_ = art_ || !renderers.empty() || particles_.busy();
}

void Renderer::DrawWorldSprite(const engine::MeshRenderer& r, const engine::Camera& camera) {
    const auto& t = r.gameObject().transform();
    // A negative width mirrors the sprite.
    const glm::vec2 scale{t.lossyScale()};
    const glm::vec2 size = glm::abs(scale);
    // A sprite flattened to zero on either axis has no area to draw.
    if (size.x <= 0 || size.y <= 0) return;
    const SDL_FRect at = ToScreen(camera, glm::vec2{t.position()}, size);
    if (!OnScreen(at) || at.w < 1 || at.h < 1) return;
    // The name after the prefix selects the picture, and the size is rounded up so the texture has
    // no fewer pixels than the rectangle it fills.
    SDL_Texture* texture = sprites_.Get(r.art.substr(std::char_traits<char>::length(kSpritePrefix)),
                                        static_cast<int>(std::ceil(at.w)), static_cast<int>(std::ceil(at.h)));
    if (!texture) return;
    // The cache shares a texture between the sprites that show it, so each draw sets its own tint.
    const glm::vec4 tint = r.sharedMaterial ? r.sharedMaterial->GetColor("_Color") : glm::vec4(1.0f);
    SDL_SetTextureColorMod(texture, UIColour::Byte(tint.r), UIColour::Byte(tint.g), UIColour::Byte(tint.b));
    // World angles turn counter-clockwise; the screen's y runs down.
    const double degrees = -glm::degrees(glm::roll(t.rotation()));
    // A null centre turns the sprite about the middle of its rectangle, which is the transform's
    // position. A world angle of 30 degrees is passed as -30, since SDL turns clockwise.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &at, degrees, nullptr,
                      scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::DrawCanvases() {
    std::vector<const engine::Canvas*> roots;
    for (const engine::Canvas* canvas : engine::Canvas::Enabled()) {
        const engine::GameObject* parent = canvas->gameObject().parent();
        // The search starts at the parent, so a canvas cannot take itself for the one it is nested
        // in.
        const bool nested = parent && parent->GetComponentInParent<engine::Canvas>() != nullptr;
        if (!nested || canvas->overrideSorting) roots.push_back(canvas);
    }
    // Lower orders are drawn first and end up underneath; equal ones keep the order in which
    // Enabled lists them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<const engine::GameObject*> objects;
    for (const auto* canvas : roots) objects.push_back(&canvas->gameObject());
    // Shared by both paths below: still_ calls it to make its pictures, and otherwise it draws
    // straight to the target.
    auto drawRoots = [&] {
        for (const auto* object : objects) DrawUIObject(*object);
    };
    // Tried only when nothing of a world lies below, since the layer supplies its own cleared
    // background. If it returns false, the canvases are drawn directly.
    if (!drawnOver_ && still_.Draw(
                           objects, [this] { ClearToBackground(); }, drawRoots))
        return;
    // With a world underneath, the layer's pictures are of no use.
    if (drawnOver_) still_.Forget();
    drawRoots();
}

// Draws an object's own components first and then its children in order, so children lie over
// their parent and later siblings over earlier ones.
void Renderer::DrawUIObject(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    const auto group = engine::CanvasGroup::EffectiveFor(object);
    // Returning here leaves out the whole subtree, not just this object.
    if (group.alpha <= 0) return;

    std::optional<UIDrawContext> context;
    for (const auto& component : object.components()) {
        const UIDrawTable::DrawFunction draw = UIDrawTable::Find(*component);
        // An object that still_ holds back loses only its own drawing; its children are still
        // visited below.
        if (!draw || !still_.Draws(object)) continue;
        if (!context) {
            // Built at the first component that draws and shared by the rest, so plain containers
            // never pay for the rectangle and scale lookups.
            context.emplace(UIDrawContext{renderer_, text_, sprites_, shapes_, rawImages_, &object,
                                          ToSdl(engine::UIRaycast::ScreenRect(object)), group.alpha,
                                          engine::UIRaycast::ScaleOf(object)});
        }
        draw(*context, *component);
    }

    // A rect mask clips its subtree to its rectangle, within any clip already in force.
    const auto* mask = object.GetComponent<engine::RectMask>();
    // The clip is set only after the object's own components are drawn, so a mask does not cut its
    // own graphics.
    const bool clips = mask && mask->enabled();
    SDL_Rect outer{};
    const bool hadClip = clips && SDL_RenderIsClipEnabled(renderer_);
    if (clips) {
        if (hadClip) SDL_RenderGetClipRect(renderer_, &outer);
        SDL_Rect own = ArtTileCache::Snapped(ToSdl(engine::UIRaycast::ScreenRect(object)));
        SDL_Rect clip = own;
        // An outer clip of (0, 0, 100, 100) and an own one of (50, 50, 100, 100) leave (50, 50,
        // 50, 50). Without overlap the clip is made empty and the children are skipped.
        if (hadClip && !SDL_IntersectRect(&own, &outer, &clip)) clip = {0, 0, 0, 0};
        // Leaves before the renderer's clip is touched, so nothing needs restoring.
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = object.GetChild(i);
        if (!StartsOwnSorting(child)) DrawUIObject(child);
    }
    // Puts back the clip that siblings and ancestors rely on; null turns clipping off where there
    // was none before.
    if (clips) SDL_RenderSetClipRect(renderer_, hadClip ? &outer : nullptr);
}

}  // namespace catnook::frontend
