/*
 * Paints shapes with cairo, uploads them as SDL textures and returns the same texture on later
 * calls. RoundedRect keys its textures by size, radius and RGB and empties the whole store once it
 * is full; Ring keeps one fixed-size white texture tinted by a colour modulation. The cache owns
 * what it returns, so callers must not destroy it, and it has to be destroyed before its renderer,
 * because SDL frees a renderer's textures along with it.
 */
#include "frontend/sdl/ShapeCache.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

namespace {
constexpr int kRingTexels = 256;
constexpr std::size_t kMaxRoundedTextures = 256;
}  // namespace

ShapeCache::~ShapeCache() {
    for (auto& [key, texture] : rounded_) SDL_DestroyTexture(texture);
    if (ring_) SDL_DestroyTexture(ring_);
}

SDL_Texture* ShapeCache::RoundedRect(int width, int height, int radius, SDL_Color colour) {
    const auto key = std::make_tuple(width, height, radius,
                                     static_cast<Uint32>(colour.r) << 16 |
                                         static_cast<Uint32>(colour.g) << 8 | static_cast<Uint32>(colour.b));
    if (auto it = rounded_.find(key); it != rounded_.end()) return it->second;
    // A full store is dropped whole, so pointers returned earlier dangle from here on; callers
    // must ask again rather than keep one.
    if (rounded_.size() >= kMaxRoundedTextures) {
        for (auto& [k, texture] : rounded_) SDL_DestroyTexture(texture);
        rounded_.clear();
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // A radius over half the shorter side would make the corner arcs overlap: 100 x 20 with radius
    // 16 gets min(16, 50, 10) = 10, a pill.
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
    // A null from SDL is stored too, so that key is not tried again until the store is cleared.
    return rounded_[key] = texture;
}

SDL_Texture* ShapeCache::Ring() {
    if (ring_) return ring_;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kRingTexels, kRingTexels);
    cairo_t* cr = cairo_create(surface);
    const double c = kRingTexels / 2.0;
    // A wide faint stroke of 0.09 * 256 = 23 texels makes a halo under the solid one of about 10.
    // Its outer edge lies at 110.1 + 11.5 = 121.6 of 128, so the texture does not clip it.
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

}  // namespace catnook::frontend
