/*
 * Paints a level offscreen into separate images: what lies below the cats, the cats, and what lies
 * in front, plus a map of which cat owns each texel. The layout is first copied with its tappable
 * props open, then one scene built from that copy paints every layer over the same texel grid, so
 * the same index means the same place in all of them. Cats are painted twice, once alone to
 * measure coverage and once onto a shared surface.
 */
#include "frontend/sdl/LevelArtLayers.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/LevelArtPainter.h"
#include "frontend/sdl/LevelArtScene.h"
#include "frontend/sdl/SvgLibrary.h"

namespace catnook::frontend {

namespace {
// The level as a player sees it once every prop that answers a tap is open: their open looks join
// the front layer, so a cat behind one is measured as it shows then.
LevelLayout WithPropsOpen(const LevelLayout& layout) {
    LevelLayout open = layout;
    for (const auto& prop : layout.interactive) {
        ArtLayout look;
        look.id = prop.art + "-open";
        const auto drawing = SvgLibrary::Get(layout.artFolder, look.id);
        // A prop without an open drawing adds nothing. The size test also keeps the division below
        // from dividing by zero.
        if (!drawing || !(drawing->size().x > 0 && drawing->size().y > 0)) continue;
        look.position = prop.position;
        // A drawing counts 100 of its units as one world unit, so one 200 wide is 2 units wide and
        // needs scale 1.5 to fill a prop 3 wide.
        look.scale = prop.size / (drawing->size() / 100.0f);
        look.flip = prop.flip;
        look.layer = "front";
        open.art.push_back(std::move(look));
    }
    return open;
}
}  // namespace

LevelArtLayers LevelArtLayers::Paint(const LevelLayout& layout, float texelsPerUnit) {
    LevelArtLayers layers;
    layers.bounds = layout.bounds;
    layers.texelsPerUnit = texelsPerUnit;
    // Written as negated comparisons so that NaN fails too. The result then has zero width and
    // height and empty images.
    if (!(layout.bounds.width > 0 && layout.bounds.height > 0) || !(texelsPerUnit > 0)) return layers;
    layers.width = static_cast<int>(std::ceil(layout.bounds.width * texelsPerUnit));
    layers.height = static_cast<int>(std::ceil(layout.bounds.height * texelsPerUnit));
    // The painted world is the whole texel grid, a little past the bounds at the far edges.
    engine::Rect world = layout.bounds;
    world.width = static_cast<float>(layers.width) / texelsPerUnit;
    // The top edge stays put and the extra goes below, as row 0 is at the top. Bounds 10.25 high
    // from y 0 at 10 texels per unit need 103 rows, so the world is 10.3 high and starts at -0.05.
    world.y = layout.bounds.y + layout.bounds.height - static_cast<float>(layers.height) / texelsPerUnit;
    world.height = static_cast<float>(layers.height) / texelsPerUnit;
    const LevelLayout measured = WithPropsOpen(layout);
    // The scenery is chosen from the original layout: open looks added to the copy's art would
    // make a bare level seem furnished and lose its generated garden.
    const LevelArtScene scene(measured, LevelArtPainter::SceneryFor(layout));
    const int w = layers.width, h = layers.height;
    auto whole = [&](auto&& paint) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = LevelArtScene::WorldContext(surface, world, w, h);
        paint(cr);
        cairo_destroy(cr);
        ArtImage image = CairoImage::ToArtImage(surface);
        cairo_surface_destroy(surface);
        return image;
    };
    layers.below = whole([&](cairo_t* cr) { scene.PaintBelow(cr, world); });
    layers.front = whole([&](cairo_t* cr) { scene.PaintFront(cr, world); });

    // Each cat alone first, for its coverage; then over the cats before it.
    layers.catAt.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1);
    cairo_surface_t* all = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* allCr = LevelArtScene::WorldContext(all, world, w, h);
    for (std::size_t i = 0; i < scene.cats().size(); ++i) {
        const engine::Rect box = scene.cats()[i].box();
        const int x0 = std::clamp(static_cast<int>(std::floor((box.x - world.x) * texelsPerUnit)), 0, w);
        const int x1 =
            std::clamp(static_cast<int>(std::ceil((box.x + box.width - world.x) * texelsPerUnit)), 0, w);
        const float top = world.y + world.height;
        const int y0 =
            std::clamp(static_cast<int>(std::floor((top - box.y - box.height) * texelsPerUnit)), 0, h);
        const int y1 = std::clamp(static_cast<int>(std::ceil((top - box.y) * texelsPerUnit)), 0, h);
        // A cat wholly outside the grid is left out of both the map and the cats image.
        if (x1 <= x0 || y1 <= y0) continue;
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
        cairo_t* cr = cairo_create(one);
        // Cairo applies the last transform to points first. With world.x 0, top 10, 10 texels per
        // unit, x0 20 and y0 30, point (3, 6) goes to (3, -4), then (30, 40), then (10, 10).
        cairo_translate(cr, -x0, -y0);
        cairo_scale(cr, texelsPerUnit, -texelsPerUnit);
        cairo_translate(cr, -world.x, -top);
        scene.PaintCat(cr, i);
        cairo_destroy(cr);
        // Cairo may hold pending drawing, so it must be flushed before the pixels are read
        // directly.
        cairo_surface_flush(one);
        const unsigned char* data = cairo_image_surface_get_data(one);
        const int stride = cairo_image_surface_get_stride(one);
        for (int y = y0; y < y1; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y - y0) * stride);
            for (int x = x0; x < x1; ++x)
                if ((row[x - x0] >> 24) >= 128)
                    layers.catAt[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                 static_cast<std::size_t>(x)] = static_cast<std::int32_t>(i);
        }
        cairo_surface_destroy(one);
        scene.PaintCat(allCr, i);
    }
    cairo_destroy(allCr);
    layers.cats = CairoImage::ToArtImage(all);
    cairo_surface_destroy(all);
    return layers;
}

}  // namespace catnook::frontend
