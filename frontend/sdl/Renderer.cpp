#include "frontend/sdl/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "frontend/sdl/ArtTileCache.h"
#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/PaintedLevelArt.h"
#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

namespace {

constexpr int kRingTexels = 256;
constexpr std::size_t kMaxRoundedTextures = 256;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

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

Renderer::Renderer(SDL_Renderer* renderer, bool window)
    : renderer_(renderer), prescale_(false), window_(window), text_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) prescale_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    tiles_ = std::make_unique<ArtTileCache>(renderer, prescale_, !window);
}

Renderer::~Renderer() {
    UseArt(nullptr);
    for (auto& [key, texture] : rounded_) SDL_DestroyTexture(texture);
    if (ring_) SDL_DestroyTexture(ring_);
}

void Renderer::UseArt(const std::shared_ptr<PaintedLevelArt>& art) {
    if (art == art_) return;
    for (auto& [cat, sprite] : catSprites_) SDL_DestroyTexture(sprite.texture);
    catSprites_.clear();
    art_ = art;
    tiles_->Use(art, window_);
}

SDL_Texture* Renderer::CatSprite(int cat, int pixels) {
    Sprite& sprite = catSprites_[cat];
    if (sprite.texture && sprite.pixels >= pixels) return sprite.texture;
    if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    const SceneCat& painted = art_->cats()[static_cast<std::size_t>(cat)];
    const ArtImage image = CatPainter::Picture(painted.art, painted.coat, pixels);
    sprite.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels, pixels);
    sprite.pixels = pixels;
    if (sprite.texture) {
        SDL_UpdateTexture(sprite.texture, nullptr, image.pixels.data(), pixels * 4);
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    }
    return sprite.texture;
}

SDL_Texture* Renderer::RoundedRect(int width, int height, int radius) {
    const auto key = std::make_tuple(width, height, radius);
    if (auto it = rounded_.find(key); it != rounded_.end()) return it->second;
    if (rounded_.size() >= kMaxRoundedTextures) {
        for (auto& [k, texture] : rounded_) SDL_DestroyTexture(texture);
        rounded_.clear();
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const double r = std::min({static_cast<double>(radius), width / 2.0, height / 2.0});
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, width - r, r, r, -pi / 2, 0);
    cairo_arc(cr, width - r, height - r, r, 0, pi / 2);
    cairo_arc(cr, r, height - r, r, pi / 2, pi);
    cairo_arc(cr, r, r, r, pi, 1.5 * pi);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return rounded_[key] = texture;
}

SDL_Texture* Renderer::Ring() {
    if (ring_) return ring_;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kRingTexels, kRingTexels);
    cairo_t* cr = cairo_create(surface);
    const double c = kRingTexels / 2.0;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, kRingTexels * 0.09);
    cairo_arc(cr, c, c, c * 0.86, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, kRingTexels * 0.04);
    cairo_arc(cr, c, c, c * 0.86, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_destroy(cr);
    ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    ring_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kRingTexels,
                              kRingTexels);
    if (ring_) {
        SDL_UpdateTexture(ring_, nullptr, image.pixels.data(), kRingTexels * 4);
        SDL_SetTextureBlendMode(ring_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(ring_, Theme::hintOutline.r, Theme::hintOutline.g, Theme::hintOutline.b);
    }
    return ring_;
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
}

bool Renderer::CoversScreen(const engine::Camera& camera) const {
    const engine::Rect& b = art_->bounds();
    const SDL_FRect at = ToScreen(camera, b.center(), {b.width, b.height});
    return at.x <= 0 && at.y <= 0 && at.x + at.w >= static_cast<float>(engine::Screen::width()) &&
           at.y + at.h >= static_cast<float>(engine::Screen::height());
}

void Renderer::DrawWorld(const engine::Scene& scene, const engine::Camera& camera) {
    // Pixels per world unit; pre-scaled art is remade only once the zoom holds for a frame.
    const float zoom = static_cast<float>(engine::Screen::height()) / (2 * camera.orthographicSize);
    const bool steady = zoom == previousZoom_;
    previousZoom_ = zoom;

    std::vector<engine::MeshRenderer*> renderers;
    for (auto* root : scene.GetRootGameObjects())
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->isActiveAndEnabled()) renderers.push_back(r);
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });

    // A cat is painted into the tiles while its drawing is untinted; one that fades (found) is
    // drawn over them instead, and the tiles under it are repainted without it.
    std::vector<const engine::MeshRenderer*> outlines;
    std::vector<std::pair<int, glm::vec4>> sprites;
    std::vector<bool> shown(art_ ? art_->cats().size() : 0, false);
    for (auto* r : renderers) {
        if (r->art == "outline") {
            outlines.push_back(r);
            continue;
        }
        if (!art_) continue;
        const int cat = art_->CatNear(glm::vec2{r->gameObject().transform().position()});
        if (cat < 0) continue;
        const glm::vec4 tint =
            r->HasOwnMaterial() ? r->material().GetColor("_Color") : r->sharedMaterial->GetColor("_Color");
        if (tint == glm::vec4(1.0f))
            shown[static_cast<std::size_t>(cat)] = true;
        else if (tint.a > 0)
            sprites.emplace_back(cat, tint);
    }
    if (art_) {
        const engine::Rect& b = art_->bounds();
        tiles_->ShowCats(shown);
        tiles_->Draw(ToScreen(camera, b.center(), {b.width, b.height}), zoom, steady);
    }

    for (const auto& [cat, tint] : sprites) {
        const SceneCat& painted = art_->cats()[static_cast<std::size_t>(cat)];
        const SDL_FRect at = ToScreen(camera, painted.position, {painted.size, painted.size});
        if (!OnScreen(at)) continue;
        const int pixels = std::clamp(static_cast<int>(std::ceil(at.w)), 8, 1024);
        SDL_Texture* texture = CatSprite(cat, pixels);
        if (!texture) continue;
        SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
        SDL_SetTextureAlphaMod(texture, Byte(tint.a));
        const SDL_Rect dst = ArtTileCache::Snapped(at);
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }

    // Hint outlines go over the front scenery: a hint must be seen even where a bush hides the cat.
    for (const auto* r : outlines) {
        const glm::vec2 position{r->gameObject().transform().position()};
        const int cat = art_ ? art_->CatNear(position) : -1;
        const SceneCat* painted = cat >= 0 ? &art_->cats()[static_cast<std::size_t>(cat)] : nullptr;
        const float size = (painted ? painted->size : 2.0f) * 1.35f;
        const SDL_FRect at = ToScreen(camera, painted ? painted->position : position, {size, size});
        if (SDL_Texture* ring = Ring()) SDL_RenderCopyF(renderer_, ring, nullptr, &at);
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

    auto* image = object.GetComponent<engine::Image>();
    auto* label = object.GetComponent<engine::Label>();
    if ((image && image->enabled()) || (label && label->enabled())) {
        const SDL_FRect rect = ToSdl(engine::UIRaycast::ScreenRect(object));
        if (image && image->enabled()) {
            glm::vec4 colour = image->color;
            const auto* button = object.GetComponent<engine::Button>();
            if (button) {
                const glm::vec2 pointer{engine::Input::mousePosition()};
                const float h = static_cast<float>(engine::Screen::height());
                const bool over = pointer.x >= rect.x && pointer.x <= rect.x + rect.w &&
                                  h - pointer.y >= rect.y && h - pointer.y <= rect.y + rect.h;
                if (!button->IsInteractable())
                    colour.a *= Theme::disabledAlpha;
                else if (over && engine::Input::GetMouseButton())
                    colour = glm::vec4(glm::vec3(colour) * Theme::pressedShade, colour.a);
            }
            const float fill = image->type == engine::Image::Type::Filled ? image->fillAmount() : 1.0f;
            const Uint8 alpha = Byte(colour.a * group.alpha);
            if (alpha > 0 && fill > 0 && rect.w >= 1 && rect.h >= 1) {
                if (image->sprite.empty()) {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, Byte(colour.r), Byte(colour.g), Byte(colour.b), alpha);
                    const SDL_FRect filled{rect.x, rect.y, rect.w * fill, rect.h};
                    SDL_RenderFillRectF(renderer_, &filled);
                } else {
                    const int w = static_cast<int>(std::lround(rect.w));
                    const int hgt = static_cast<int>(std::lround(rect.h));
                    const float scale = static_cast<float>(engine::Screen::width()) / 1080.0f;
                    const int radius =
                        image->sprite == "circle"
                            ? std::min(w, hgt) / 2
                            : static_cast<int>((button ? Theme::buttonRadius : Theme::cornerRadius) * scale);
                    if (SDL_Texture* texture = RoundedRect(w, hgt, radius)) {
                        SDL_SetTextureColorMod(texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
                        SDL_SetTextureAlphaMod(texture, alpha);
                        const SDL_Rect src{0, 0, std::max(1, static_cast<int>(static_cast<float>(w) * fill)),
                                           hgt};
                        const SDL_FRect dst{rect.x, rect.y, rect.w * fill, rect.h};
                        SDL_RenderCopyF(renderer_, texture, &src, &dst);
                    }
                }
            }
        }
        if (label && label->enabled()) {
            const Rgba colour{Byte(label->color.r), Byte(label->color.g), Byte(label->color.b), 255};
            text_.Draw(label->text, label->fontSize, label->autoSize, rect, colour,
                       label->color.a * group.alpha);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = object.GetChild(i);
        if (!StartsOwnSorting(child)) DrawUIObject(child);
    }
}

}  // namespace catnook::frontend
