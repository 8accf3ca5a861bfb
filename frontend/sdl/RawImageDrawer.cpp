/*
 * Fills a rectangle with copies of a small painted tile. Draw turns away what cannot be seen or
 * would need too many copies, gets the tile's texture from Pattern, then lays it out column by
 * column, cutting the copies that cross the rectangle's edges. The textures stay in patterns_
 * until the drawer is destroyed, which must happen before the SDL renderer goes.
 */
#include "frontend/sdl/RawImageDrawer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "extensions/UI/RawImage.h"
#include "frontend/sdl/CairoImage.h"

namespace catnook::frontend {

namespace {

constexpr int kTile = 256;
// More repeats than this would cost more than the background is worth.
constexpr float kMaxTiles = 4096;

// One paw print: a wide heel pad and four toe beans above it, centred on (x, y), turned a little.
void Paw(cairo_t* cr, double x, double y, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    cairo_save(cr);
    cairo_scale(cr, 1.25, 1.0);
    cairo_arc(cr, 0, 0.18, 0.32, 0, 2 * M_PI);
    // Cairo keeps a path in device space, so the oval stays stretched after the restore while the
    // scale is gone for what follows. The fill then clears the path, so the pads are not joined.
    cairo_restore(cr);
    cairo_fill(cr);
    const double toes[4][2] = {{-0.5, -0.25}, {-0.19, -0.52}, {0.19, -0.52}, {0.5, -0.25}};
    for (const auto& toe : toes) {
        cairo_save(cr);
        cairo_translate(cr, toe[0], toe[1]);
        cairo_scale(cr, 0.8, 1.0);
        cairo_arc(cr, 0, 0, 0.16, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// White on clear, so the image's colour tints it. Prints near an edge are painted on the far
// side too, so the tile repeats without seams.
ArtImage PaintPaws() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTile, kTile);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    const struct {
        double x, y, size, angle;
    } prints[] = {{0.22, 0.28, 0.16, -0.35},
                  {0.42, 0.12, 0.14, -0.2},
                  {0.7, 0.62, 0.16, 0.4},
                  {0.92, 0.46, 0.14, 0.55}};
    // The print centred at x 0.92 is also painted at -0.08, so what runs off the right edge shows
    // at the left.
    for (const auto& p : prints)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                Paw(cr, (p.x + dx) * kTile, (p.y + dy) * kTile, p.size * kTile, p.angle);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so it is flushed before the pixels are read.
    cairo_surface_flush(surface);
    ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    return image;
}

// The added half rounds to the nearest step: 0.5 gives 128. Clamping first keeps the cast within a
// byte.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

RawImageDrawer::~RawImageDrawer() {
    for (auto& [name, texture] : patterns_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* RawImageDrawer::Pattern(const std::string& name) {
    if (auto it = patterns_.find(name); it != patterns_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (name == "paws") {
        const ArtImage image = PaintPaws();
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    image.width, image.height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    } else {
        engine::Log::Warning("A raw image asks for the unknown pattern '" + name + "'; it is not drawn");
    }
    // A null is stored as well, so an unknown name warns once and a failed texture is not tried
    // again.
    patterns_[name] = texture;
    return texture;
}

void RawImageDrawer::Draw(const extensions::RawImage& image, const SDL_FRect& rect, float alpha) {
    const auto& uv = image.uvRect;
    const Uint8 a = Byte(image.color.a * alpha);
    // The uv sizes are divisors below, and a negative one would make the loops step away from the
    // edge they wait for.
    if (a == 0 || rect.w < 1 || rect.h < 1 || uv.width <= 0 || uv.height <= 0 ||
        uv.width * uv.height > kMaxTiles)
        return;
    SDL_Texture* texture = Pattern(image.pattern);
    if (!texture) return;
    // Images with the same pattern share one texture, so the tint is set anew for each draw.
    SDL_SetTextureColorMod(texture, Byte(image.color.r), Byte(image.color.g), Byte(image.color.b));
    SDL_SetTextureAlphaMod(texture, a);

    const float tileW = rect.w / uv.width, tileH = rect.h / uv.height;
    const float right = rect.x + rect.w, bottom = rect.y + rect.h;
    // Texture v grows upwards and the screen's y downwards: the rectangle's top shows v = uv top.
    const float vTop = uv.y + uv.height;
    // With uv.x at 0.25, u starts at 0 and the first tile begins a quarter tile left of the
    // rectangle.
    for (float u = std::floor(uv.x);; u += 1) {
        const float x = rect.x + (u - uv.x) * tileW;
        if (x >= right) break;
        const float x0 = std::max(x, rect.x), x1 = std::min(x + tileW, right);
        // Here v is the tile's top edge: with vTop at 1.5 it starts at 2, half a tile above the
        // rectangle.
        for (float v = std::ceil(vTop);; v -= 1) {
            const float y = rect.y + (vTop - v) * tileH;
            if (y >= bottom) break;
            const float y0 = std::max(y, rect.y), y1 = std::min(y + tileH, bottom);
            if (x1 <= x0 || y1 <= y0) continue;
            // Only the visible part is sampled: a tile with its left quarter cut off starts at
            // pixel 64 and is 192 wide. At least one pixel is taken, so a thin sliver is not
            // empty.
            const SDL_Rect src{static_cast<int>((x0 - x) / tileW * kTile),
                               static_cast<int>((y0 - y) / tileH * kTile),
                               std::max(1, static_cast<int>(std::ceil((x1 - x0) / tileW * kTile))),
                               std::max(1, static_cast<int>(std::ceil((y1 - y0) / tileH * kTile)))};
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        }
    }
}

}  // namespace catnook::frontend
