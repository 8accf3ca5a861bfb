/*
 * Turns a level layout into painted art: a scene that can be drawn at several densities and a
 * ready overview cut into tiles. The density follows from the closest zoom, and each coarser level
 * halves it until the whole level fits a texel budget. Paint builds the scene, paints that
 * coarsest level in one go and copies it into tiles. A layout with neither props nor art gets a
 * generated garden, seeded by its id.
 */
#include "frontend/sdl/LevelArtPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "frontend/sdl/LevelArtScene.h"
#include "frontend/sdl/Theme.h"

namespace catnook::frontend {

namespace {

// Maps bytes to the 0 to 1 range, alpha included.
glm::vec4 Colour(Rgba c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

PropLayout Prop(const char* layer, const char* kind, glm::vec2 position, glm::vec2 size, Rgba colour,
                float rotation = 0) {
    return PropLayout{layer, kind, position, size, Colour(colour), rotation};
}

// A small deterministic sequence, so a layout's garden is the same on every load.
struct Scatter {
    std::uint32_t state;
    float Next() {
        // Unsigned overflow wraps, which the sequence relies on. The top 24 bits are used, which a
        // float holds exactly, so the result is at least 0 and below 1: a state of 0x80000000
        // gives 0.5.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

std::vector<PropLayout> Garden(const LevelLayout& layout) {
    const engine::Rect& b = layout.bounds;
    // With bounds 50 high from y 0, the horizon is at 31, and the ground below fills 0 to 29.
    const float horizon = b.y + b.height * 0.62f;
    std::uint32_t seed = 2166136261u;
    // An FNV-1a hash of the id. The cast keeps bytes above 127 from being sign-extended where char
    // is signed, which would give another garden there.
    for (char c : layout.id) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    // All random draws share this one sequence, so adding or removing one shifts everything placed
    // after it. The bushes draw last, so the number of cats does not move the rest.
    Scatter rnd{seed};
    std::vector<PropLayout> props;

    // Sun, far hills and the ground.
    props.push_back(Prop("back", "ellipse", {b.x + b.width * 0.78f, b.y + b.height * 0.88f}, {5, 5},
                         {255, 236, 160, 255}));
    // Centres run from one edge to the other in steps of a fifth of the width. At 0.42 of the
    // width each hill overlaps its neighbours, leaving no gap in the ridge.
    for (int i = 0; i < 6; ++i) {
        const float x = b.x + b.width * (static_cast<float>(i) / 5.0f);
        props.push_back(
            Prop("back", "ellipse", {x, horizon}, {b.width * 0.42f, b.height * 0.2f}, Theme::hillFar));
    }
    for (int i = 0; i < 5; ++i) {
        const float x = b.x + b.width * (0.1f + static_cast<float>(i) * 0.22f);
        props.push_back(
            Prop("back", "ellipse", {x, horizon - 2}, {b.width * 0.36f, b.height * 0.14f}, Theme::hillNear));
    }
    const float groundHeight = horizon - 2 - b.y;
    // One unit wider than the bounds on each side.
    props.push_back(Prop("back", "rect", {b.x + b.width / 2, b.y + groundHeight / 2},
                         {b.width + 2, groundHeight}, Theme::ground));
    for (int i = 0; i < 14; ++i)
        props.push_back(Prop("back", "ellipse",
                             {rnd.Between(b.x, b.x + b.width), rnd.Between(b.y, horizon - 4)},
                             {rnd.Between(3, 7), rnd.Between(1, 2)}, Theme::groundDark));

    // A cottage on the hill, a fence, and trees.
    const glm::vec2 house{b.x + b.width * 0.3f, horizon - 1};
    props.push_back(Prop("middle", "rect", house, {10, 7}, Theme::wall));
    props.push_back(Prop("middle", "triangle", house + glm::vec2{0, 5.5f}, {12, 4.5f}, Theme::roof));
    props.push_back(Prop("middle", "roundRect", house + glm::vec2{-2.5f, 0.8f}, {2.2f, 2.2f}, Theme::window));
    props.push_back(Prop("middle", "roundRect", house + glm::vec2{2.5f, 0.8f}, {2.2f, 2.2f}, Theme::window));
    props.push_back(Prop("middle", "roundRect", house + glm::vec2{0, -1.8f}, {2, 3.4f}, Theme::wood));
    const float fenceY = horizon - 5;
    for (float x = b.x + 1; x < b.x + b.width; x += 2.2f)
        props.push_back(Prop("middle", "rect", {x, fenceY}, {0.5f, 3}, Theme::wood));
    props.push_back(Prop("middle", "rect", {b.x + b.width / 2, fenceY + 0.8f}, {b.width, 0.4f}, Theme::wood));
    props.push_back(Prop("middle", "rect", {b.x + b.width / 2, fenceY - 0.6f}, {b.width, 0.4f}, Theme::wood));
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 base{rnd.Between(b.x + 2, b.x + b.width - 2), rnd.Between(b.y + 3, horizon - 6)};
        const float h = rnd.Between(4, 7);
        // The base is the foot of the trunk. For h 5 the trunk reaches 5 up, and the crown,
        // centred at 6.2 and 4 high, starts at 4.2, so the two overlap.
        props.push_back(Prop("middle", "rect", base + glm::vec2{0, h / 2}, {0.9f, h}, Theme::wood));
        props.push_back(
            Prop("middle", "ellipse", base + glm::vec2{0, h + 1.2f}, {h * 0.9f, h * 0.8f}, Theme::foliage));
        props.push_back(Prop("middle", "ellipse", base + glm::vec2{-h * 0.2f, h + 1.7f},
                             {h * 0.5f, h * 0.45f}, Theme::foliageLight));
    }
    for (int i = 0; i < 30; ++i) {
        const glm::vec2 at{rnd.Between(b.x, b.x + b.width), rnd.Between(b.y, horizon - 6)};
        props.push_back(
            Prop("middle", "ellipse", at, {0.6f, 0.6f}, i % 2 ? Theme::flower : Theme::flowerAlt));
    }

    // Bushes in front of every other cat, hiding its lower part, so finding them takes a look.
    for (std::size_t i = 0; i < layout.points.size(); i += 2) {
        const auto& p = layout.points[i];
        // For a cat of size 2 at y 0, the bush is centred at -0.84 and 1.1 high, covering about
        // -1.39 to -0.29. It shifts sideways by up to 0.3 of the size.
        const glm::vec2 at = p.position + glm::vec2{rnd.Between(-0.3f, 0.3f) * p.size, -p.size * 0.42f};
        props.push_back(Prop("front", "ellipse", at, {p.size * 1.3f, p.size * 0.55f}, Theme::foliage));
        props.push_back(Prop("front", "ellipse", at + glm::vec2{p.size * 0.35f, p.size * 0.08f},
                             {p.size * 0.6f, p.size * 0.45f}, Theme::foliageLight));
    }
    return props;
}

}  // namespace

float LevelArtPainter::TexelsPerUnit(const LevelLayout& layout) {
    // The two lens limits may come in either order. The lens size is half the visible height, so a
    // closest lens of 5 spreads the reference height over 10 units. The floor of 0.5 keeps a tiny
    // or zero lens from giving a huge density or a division by zero.
    const float closest = std::max(0.5f, std::min(layout.minMaxLensOncoSize.x, layout.minMaxLensOncoSize.y));
    return std::ceil(static_cast<float>(kReferenceScreenHeight) / (2 * closest));
}

std::shared_ptr<PaintedLevelArt> LevelArtPainter::Paint(const LevelLayout& layout) {
    return Paint(layout, TexelsPerUnit(layout));
}

std::vector<PropLayout> LevelArtPainter::SceneryFor(const LevelLayout& layout) {
    // The garden stands in only when both lists are empty; a layout with art but no props keeps
    // its empty props.
    return layout.props.empty() && layout.art.empty() ? Garden(layout) : layout.props;
}

int LevelArtPainter::CoarsestLevel(const engine::Rect& bounds, float texelsPerUnit) {
    int level = 0;
    for (;; ++level) {
        // Each level has a quarter of the texels of the one before: bounds 100 by 50 at density 64
        // take 6400 by 3200 texels, then 3200 by 1600. Stopping once the density is below 1 ends
        // the loop however large the bounds are; from 64 that is level 7 at the latest.
        const float d = texelsPerUnit / static_cast<float>(1 << level);
        if (static_cast<double>(bounds.width * d) * (bounds.height * d) <= kOverviewTexels || d < 1)
            return level;
    }
}

std::shared_ptr<PaintedLevelArt> LevelArtPainter::Paint(const LevelLayout& layout, float texelsPerUnit) {
    // Callers must expect null here. The negated comparisons catch NaN as well.
    if (!(layout.bounds.width > 0 && layout.bounds.height > 0) || !(texelsPerUnit > 0)) {
        engine::Log::Format(engine::LogLevel::Warning, "Level '{}' has empty bounds; no art painted",
                            layout.id);
        return nullptr;
    }
    auto scene = std::make_shared<const LevelArtScene>(layout, SceneryFor(layout));
    auto art =
        std::make_shared<PaintedLevelArt>(scene, texelsPerUnit, CoarsestLevel(layout.bounds, texelsPerUnit));
    // Painted in bands a tile row high and cut into tiles: a drawing across many tiles (a ground
    // strip, a backdrop) is then replayed once per band instead of once per tile, which was most
    // of the cost, and the bands are painted side by side.
    constexpr int kTile = PaintedLevelArt::kTileTexels;
    const int level = art->coarsest();
    const float d = art->Density(level);
    const int columns = art->Columns(level);
    const int rows = art->Rows(level);
    const engine::Rect first = art->TileWorld({level, 0, 0});
    const engine::Rect last = art->TileWorld({level, columns - 1, rows - 1});
    // All columns but the last are full tiles; the last adds only the texels its world width
    // covers. Three columns ending in one of 40 texels make two full tiles plus 40.
    const int width = (columns - 1) * kTile + static_cast<int>(std::lround(last.width * d));
    const int height = (rows - 1) * kTile + static_cast<int>(std::lround(last.height * d));
    // Tile row 0 is at the top while world y grows upward, so the bottom comes from the last tile
    // and the top from the first.
    const engine::Rect whole{first.x, last.y, last.x + last.width - first.x, first.y + first.height - last.y};
    // Made at the density the bands are painted at, and before them.
    scene->MakePictures(d);
    const ArtImage all = scene->PaintFlatInBands(whole, width, height, kTile);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            ArtTile tile{art->TileWorld({level, column, row}), {}};
            // Tiles in the last column and row are cut to what remains, so no copy reads past the
            // painted image.
            tile.image.width = std::min(kTile, width - column * kTile);
            tile.image.height = std::min(kTile, height - row * kTile);
            tile.image.pixels.resize(static_cast<std::size_t>(tile.image.width) *
                                     static_cast<std::size_t>(tile.image.height));
            for (int y = 0; y < tile.image.height; ++y) {
                // Widened before multiplying, so the offset into a large image does not overflow
                // an int.
                const auto from = all.pixels.begin() + static_cast<std::ptrdiff_t>(row * kTile + y) * width +
                                  column * kTile;
                std::copy(from, from + tile.image.width,
                          tile.image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * tile.image.width);
            }
            // Tiles are stored row by row from the top, so the tile at (column, row) has index row
            // * columns + column.
            art->overview.push_back(std::move(tile));
        }
    return art;
}

}  // namespace catnook::frontend
