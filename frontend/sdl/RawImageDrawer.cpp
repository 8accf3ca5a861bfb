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

// The tile at width x height pixels in the image's colour, on clear. Prints near an edge are
// painted on the far side too, so the tile repeats without seams.
ArtImage PaintPaws(int width, int height, SDL_Color colour) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, static_cast<double>(width) / kTile, static_cast<double>(height) / kTile);
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 1);
    const struct {
        double x, y, size, angle;
    } prints[] = {{0.22, 0.28, 0.16, -0.35},
                  {0.42, 0.12, 0.14, -0.2},
                  {0.7, 0.62, 0.16, 0.4},
                  {0.92, 0.46, 0.14, 0.55}};
    for (const auto& p : prints)
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                Paw(cr, (p.x + dx) * kTile, (p.y + dy) * kTile, p.size * kTile, p.angle);
    cairo_destroy(cr);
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
    for (auto& [key, tile] : tiles_)
        if (tile.texture) SDL_DestroyTexture(tile.texture);
}

const RawImageDrawer::Tile* RawImageDrawer::TileOf(const std::string& name, int width, int height,
                                                   SDL_Color colour) {
    const TileKey key{name, width, height,
                      static_cast<Uint32>(colour.r) << 16 | static_cast<Uint32>(colour.g) << 8 | colour.b};
    if (auto it = tiles_.find(key); it != tiles_.end()) return &it->second;
    if (name != "paws") {
        if (unknown_.insert(name).second)
            engine::Log::Warning("A raw image asks for the unknown pattern '" + name + "'; it is not drawn");
        return nullptr;
    }
    // A background takes one size and colour for a long while: older tiles go.
    constexpr std::size_t kKept = 8;
    if (tiles_.size() >= kKept) {
        for (auto& [k, tile] : tiles_)
            if (tile.texture) SDL_DestroyTexture(tile.texture);
        tiles_.clear();
    }
    const ArtImage image = PaintPaws(width, height, colour);
    Tile tile;
    tile.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (tile.texture) {
        SDL_UpdateTexture(tile.texture, nullptr, image.pixels.data(), width * 4);
        SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
    }
    tile.coverage.reserve(image.pixels.size());
    for (const std::uint32_t p : image.pixels) tile.coverage.push_back(static_cast<Uint8>(p >> 24));
    return &(tiles_[key] = std::move(tile));
}

std::optional<RawImageDrawer::Placement> RawImageDrawer::Place(const extensions::RawImage& image,
                                                               const SDL_FRect& rect, float alpha) {
    const auto& uv = image.uvRect;
    if (Byte(image.color.a * alpha) == 0 || rect.w < 1 || rect.h < 1 || uv.width <= 0 || uv.height <= 0 ||
        uv.width * uv.height > kMaxTiles)
        return std::nullopt;
    // The tile painted at its size on screen in the image's colour: every copy is then a plain
    // blend, where scaling and tinting a full-screen pattern each frame was the slowest path of
    // a software renderer.
    Placement at;
    at.tileWidth = std::max(1, static_cast<int>(std::lround(rect.w / uv.width)));
    at.tileHeight = std::max(1, static_cast<int>(std::lround(rect.h / uv.height)));
    const Tile* tile = TileOf(image.pattern, at.tileWidth, at.tileHeight,
                              {Byte(image.color.r), Byte(image.color.g), Byte(image.color.b), 255});
    if (!tile) return std::nullopt;
    at.texture = tile->texture;
    at.coverage = &tile->coverage;
    const int left = static_cast<int>(std::lround(rect.x)), top = static_cast<int>(std::lround(rect.y));
    at.area = {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
               static_cast<int>(std::lround(rect.y + rect.h)) - top};
    // Texture v grows upwards and the screen's y downwards: the rectangle's top shows v = uv top.
    const float vTop = uv.y + uv.height;
    at.firstX =
        left - static_cast<int>(std::lround((uv.x - std::floor(uv.x)) * static_cast<float>(at.tileWidth)));
    at.firstY =
        top - static_cast<int>(std::lround((std::ceil(vTop) - vTop) * static_cast<float>(at.tileHeight)));
    return at;
}

void RawImageDrawer::Draw(const extensions::RawImage& image, const SDL_FRect& rect, float alpha) {
    if (mode_ == Mode::Nothing) return;
    const auto at = Place(image, rect, alpha);
    if (!at) return;
    const Uint8 a = Byte(image.color.a * alpha);
    if (mode_ == Mode::Filled) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, Byte(image.color.r), Byte(image.color.g), Byte(image.color.b), a);
        SDL_RenderFillRect(renderer_, &at->area);
        return;
    }
    SDL_Texture* texture = at->texture;
    if (!texture) return;
    SDL_SetTextureAlphaMod(texture, a);
    const int right = at->area.x + at->area.w, bottom = at->area.y + at->area.h;
    for (int x = at->firstX; x < right; x += at->tileWidth) {
        const int x0 = std::max(x, at->area.x), x1 = std::min(x + at->tileWidth, right);
        for (int y = at->firstY; y < bottom; y += at->tileHeight) {
            const int y0 = std::max(y, at->area.y), y1 = std::min(y + at->tileHeight, bottom);
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect src{x0 - x, y0 - y, x1 - x0, y1 - y0};
            const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderCopy(renderer_, texture, &src, &dst);
        }
    }
}

}  // namespace catnook::frontend
