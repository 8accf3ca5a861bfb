// Painting a level's art: resolution, tiling, layers and straight alpha.

#include <gtest/gtest.h>

#include <cairo.h>

#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/LevelArtPainter.h"

namespace catnook::frontend::test {
namespace {

LevelLayout Small() {
    LevelLayout level;
    level.bounds = {-4, -5, 8, 10};
    level.minMaxLensOncoSize = {12, 19};
    level.points = {{{1, 1}, 1, "cat-curled", "grey", 2}};
    return level;
}

TEST(LevelArtPainter, ClosestZoomOnAPhoneScreenGetsATexelPerPixel) {
    for (glm::vec2 range : {glm::vec2{12, 19}, glm::vec2{7.5f, 10}, glm::vec2{19, 12}}) {
        SCOPED_TRACE(range.x);
        LevelLayout level = Small();
        level.minMaxLensOncoSize = range;
        const float closest = std::min(range.x, range.y);
        // The view is 2 * size world units over the screen's height.
        EXPECT_GE(LevelArtPainter::TexelsPerUnit(level) * 2 * closest,
                  LevelArtPainter::kReferenceScreenHeight);
    }
}

TEST(LevelArtPainter, BackTilesCoverTheBoundsAndEmptyFrontTilesAreLeftOut) {
    LevelLayout level = Small();
    level.props = {{"back", "rect", {0, 0}, {8, 10}, {0, 0, 1, 1}, 0},
                   {"front", "ellipse", {-3, -4}, {1, 1}, {0, 1, 0, 1}, 0}};
    const auto art = LevelArtPainter::Paint(level, 80);

    const int columns = (8 * 80 + LevelArtPainter::kTileTexels - 1) / LevelArtPainter::kTileTexels;
    const int rows = (10 * 80 + LevelArtPainter::kTileTexels - 1) / LevelArtPainter::kTileTexels;
    ASSERT_EQ(art->back.size(), static_cast<std::size_t>(columns * rows));
    float area = 0;
    for (const auto& tile : art->back) {
        area += tile.world.width * tile.world.height;
        EXPECT_EQ(tile.image.width, static_cast<int>(std::lround(tile.world.width * 80)));
    }
    EXPECT_NEAR(area, 80.0f, 0.01f);
    // Only the tiles the small bush touches are kept.
    ASSERT_FALSE(art->front.empty());
    EXPECT_LE(art->front.size(), 4u);
    const engine::Rect bush{-3.5f, -4.5f, 1, 1};
    for (const auto& tile : art->front) {
        EXPECT_LT(tile.world.x, bush.x + bush.width);
        EXPECT_GT(tile.world.x + tile.world.width, bush.x);
        EXPECT_LT(tile.world.y, bush.y + bush.height);
        EXPECT_GT(tile.world.y + tile.world.height, bush.y);
    }

    ASSERT_EQ(art->cats.size(), 1u);
    EXPECT_EQ(art->cats[0].image.width, 160);
    EXPECT_EQ(art->CatNear({1.5f, 1}), &art->cats[0]);
    EXPECT_EQ(art->CatNear({3, 1}), nullptr);
}

TEST(LevelArtPainter, LayoutWithoutPropsGetsAGardenThatHidesSomeCats) {
    LevelLayout level = Small();
    const auto scenery = LevelArtPainter::SceneryFor(level);
    EXPECT_GT(scenery.size(), 10u);
    EXPECT_TRUE(
        std::any_of(scenery.begin(), scenery.end(), [](const PropLayout& p) { return p.layer == "front"; }));
    // Same layout, same garden.
    EXPECT_EQ(LevelArtPainter::SceneryFor(level).size(), scenery.size());
}

TEST(CairoImage, HalfTransparentPaintKeepsItsColour) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    const ArtImage image = CairoImage::ToArtImage(surface);
    cairo_surface_destroy(surface);
    const std::uint32_t p = image.pixels[0];
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 1);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 255, 2);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xff), 128, 2);
    EXPECT_EQ(p & 0xff, 0u);
    EXPECT_EQ(image.pixels[1], 0u);
}

TEST(CatPainter, EveryPoseAndCoatPaintsACatInsideItsSquare) {
    for (const auto& pose : CatPainter::Poses())
        for (const auto& coat : CatPainter::Coats()) {
            SCOPED_TRACE(pose + " " + coat);
            const ArtImage image = CatPainter::Picture(pose, coat, 64);
            int covered = 0;
            bool edge = false;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const bool opaque = (image.pixels[static_cast<std::size_t>(y * 64 + x)] >> 24) > 200;
                    covered += opaque;
                    if (opaque && (x == 0 || y == 0 || x == 63 || y == 63)) edge = true;
                }
            EXPECT_GT(covered, 64 * 64 / 8);
            EXPECT_FALSE(edge) << "clipped at the square's edge";
        }
}

}  // namespace
}  // namespace catnook::frontend::test
