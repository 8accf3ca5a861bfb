#include "frontend/sdl/ShapeCache.h"

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <numbers>

#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

namespace {
constexpr int kRingTexels = 256;
constexpr double kRingRadius = kRingTexels / 2.0 * 0.86;

// A circle about the texture's middle, its line a share of the texture's width.
void StrokeCircle(cairo_t* cr, double width) {
    const double c = kRingTexels / 2.0;
    cairo_set_line_width(cr, kRingTexels * width);
    cairo_arc(cr, c, c, kRingRadius, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
}
constexpr std::size_t kMaxRoundedTextures = 256;
}  // namespace

ShapeCache::~ShapeCache() {
    for (auto& [key, texture] : rounded_) SDL_DestroyTexture(texture);
    if (ring_) SDL_DestroyTexture(ring_);
    if (twoToneRing_) SDL_DestroyTexture(twoToneRing_);
}

SDL_Texture* ShapeCache::RoundedRect(int width, int height, int radius, SDL_Color colour) {
    const auto key = std::make_tuple(width, height, radius,
                                     static_cast<Uint32>(colour.r) << 16 |
                                         static_cast<Uint32>(colour.g) << 8 | static_cast<Uint32>(colour.b));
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
    cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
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

SDL_Texture* ShapeCache::PaintRing(const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kRingTexels, kRingTexels);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             kRingTexels, kRingTexels);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), kRingTexels * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* ShapeCache::TwoToneRing() {
    if (twoToneRing_) return twoToneRing_;
    twoToneRing_ = PaintRing([](cairo_t* cr) {
        // A dark band all round, with white dashes over its middle: twelve of each.
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.16);
        StrokeCircle(cr, 0.085);
        const double dash = std::numbers::pi * kRingRadius / 12;
        cairo_set_dash(cr, &dash, 1, 0);
        cairo_set_source_rgb(cr, 1, 1, 1);
        StrokeCircle(cr, 0.05);
    });
    return twoToneRing_;
}

SDL_Texture* ShapeCache::Ring() {
    if (ring_) return ring_;
    ring_ = PaintRing([](cairo_t* cr) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        StrokeCircle(cr, 0.09);
        cairo_set_source_rgb(cr, 1, 1, 1);
        StrokeCircle(cr, 0.04);
    });
    if (ring_)
        SDL_SetTextureColorMod(ring_, Theme::hintOutline.r, Theme::hintOutline.g, Theme::hintOutline.b);
    return ring_;
}

}  // namespace catnook::frontend
