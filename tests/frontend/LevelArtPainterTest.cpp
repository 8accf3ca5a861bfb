// Painting a level's art: resolution, tiling, layers and straight alpha.

#include <gtest/gtest.h>

#include <cairo.h>

#include "frontend/sdl/CairoImage.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/LevelArtPainter.h"
#include "game/Scenes/LevelFile.h"

namespace catnook::frontend::test {
namespace {

// World x runs from -4 to 4 and y from -5 to 5, with one cat of size 2 that covers 0..2 on both
// axes. It has no props, so tests that need known colours add their own.
LevelLayout Small() {
    LevelLayout level;
    level.bounds = {-4, -5, 8, 10};
    level.minMaxLensOncoSize = {12, 19};
    level.points = {{{1, 1}, 1, "cat-curled", "grey", 2}};
    return level;
}

TEST(LevelArtPainter, ClosestZoomOnAPhoneScreenGetsATexelPerPixel) {
    // The last range is reversed, so the painter must take the smaller number and not simply the
    // first.
    for (glm::vec2 range : {glm::vec2{12, 19}, glm::vec2{7.5f, 10}, glm::vec2{19, 12}}) {
        SCOPED_TRACE(range.x);
        LevelLayout level = Small();
        level.minMaxLensOncoSize = range;
        // With 7.5 as the smaller size the view is 15 units high, so the texels per unit times 15
        // must reach the reference height.
        const float closest = std::min(range.x, range.y);
        // The view is 2 * size world units over the screen's height.
        EXPECT_GE(LevelArtPainter::TexelsPerUnit(level) * 2 * closest,
                  LevelArtPainter::kReferenceScreenHeight);
    }
}

TEST(LevelArtPainter, LevelsOfDetailCoverTheBoundsAndNestTwoByTwo) {
    LevelLayout level = Small();
    level.bounds = {-30, -40, 60, 80};
    // At 130 texels a unit the finest level is 7800 by 10400, large enough to need several levels
    // above it.
    const auto art = LevelArtPainter::Paint(level, 130);
    ASSERT_TRUE(art);
    ASSERT_GT(art->coarsest(), 1);
    const float d = art->Density(art->coarsest());
    // Together these two pin the coarsest level as the first that fits the overview budget: it
    // fits, and at twice the density, one level finer, it would not.
    EXPECT_LE(60 * d * 80 * d, LevelArtPainter::kOverviewTexels);
    EXPECT_GT(60 * 2 * d * 80 * 2 * d, LevelArtPainter::kOverviewTexels);
    // The coarsest level is painted in full up front, one entry for each of its tiles.
    ASSERT_EQ(art->overview.size(),
              static_cast<std::size_t>(art->Columns(art->coarsest()) * art->Rows(art->coarsest())));
    for (int lvl = 0; lvl <= art->coarsest(); ++lvl) {
        SCOPED_TRACE(lvl);
        // Summing tile areas catches both gaps and overlaps: the total must be at least 60 * 80 =
        // 4800 and stay below 61 * 81 = 4941.
        float area = 0;
        for (int r = 0; r < art->Rows(lvl); ++r)
            for (int c = 0; c < art->Columns(lvl); ++c) {
                const engine::Rect w = art->TileWorld({lvl, c, r});
                area += w.width * w.height;
                // Level 0 has nothing finer to compare with, but its area has been added already.
                if (lvl == 0) continue;
                // The four finer tiles lie inside it.
                for (int dr = 0; dr < 2; ++dr)
                    for (int dc = 0; dc < 2; ++dc) {
                        // An odd count leaves the last coarse tile with fewer children. With 5
                        // finer columns, coarse column 2 holds column 4, and column 5 doesn't
                        // exist.
                        if (2 * c + dc >= art->Columns(lvl - 1) || 2 * r + dr >= art->Rows(lvl - 1)) continue;
                        const engine::Rect f = art->TileWorld({lvl - 1, 2 * c + dc, 2 * r + dr});
                        // The small slack absorbs float rounding where the edges coincide.
                        EXPECT_GE(f.x, w.x - 1e-3f);
                        EXPECT_LE(f.x + f.width, w.x + w.width + 1e-3f);
                        EXPECT_GE(f.y, w.y - 1e-3f);
                        EXPECT_LE(f.y + f.height, w.y + w.height + 1e-3f);
                    }
            }
        EXPECT_GE(area, 60.0f * 80.0f - 0.01f);
        EXPECT_LT(area, 61.0f * 81.0f);
    }
    const auto& tile = art->overview.front();
    EXPECT_EQ(tile.image.width, std::lround(tile.world.width * d));
}

TEST(LevelArtPainter, FlatTilesShowOnlyTheFlaggedCatsUnderTheFrontLayer) {
    LevelLayout level = Small();
    // Blue fills the whole bounds. The green front prop spans y 0..1 and x -0.5..2.5, so it hides
    // just the lower half of the cat.
    level.props = {{"back", "rect", {0, 0}, {8, 10}, {0, 0, 1, 1}, 0},
                   {"front", "rect", {1, 0.5f}, {3, 1}, {0, 1, 0, 1}, 0}};
    const auto art = LevelArtPainter::Paint(level, 80);
    const TileKey key{0, 1, 1};
    const engine::Rect world = art->TileWorld(key);
    // The samples below are all near the cat, so they rely on this tile holding it.
    ASSERT_TRUE(world.Contains({1, 1}));
    // Turns a world point into a texel at 80 per unit, with rows counted down from the tile's top:
    // a point 0.5 units below the top is in row 40. The point must lie inside the tile.
    auto at = [&](const ArtImage& image, glm::vec2 p) {
        const int x = static_cast<int>((p.x - world.x) * 80);
        const int y = static_cast<int>((world.y + world.height - p.y) * 80);
        return image.pixels[static_cast<std::size_t>(y * image.width + x)];
    };
    // One flag for each cat, in the order of the level's points.
    const ArtImage with = art->PaintTile(key, {true});
    const ArtImage without = art->PaintTile(key, {false});
    for (const ArtImage* image : {&with, &without})
        for (std::uint32_t p : image->pixels) ASSERT_EQ(p >> 24, 0xffu);
    // Above the front prop the cat shows when flagged; under it, never.
    int above = 0, under = 0;
    for (float y = 0.15f; y < 1.75f; y += 0.1f)
        for (float x = 0.05f; x < 2; x += 0.1f) {
            // Without the flag just the props remain, so a texel that differs between the two
            // pictures belongs to the cat.
            const bool differs = at(with, {x, y}) != at(without, {x, y});
            (y < 1 ? under : above) += differs;
            if (y > 1) {
                EXPECT_EQ(at(without, {x, y}), 0xff0000ffu);
            }
            // Stops short of y = 1 to stay clear of the prop's upper edge, though a difference
            // there still counts as under.
            if (y < 0.9f) {
                EXPECT_EQ(at(with, {x, y}), 0xff00ff00u);
            }
        }
    EXPECT_GT(above, 10);
    EXPECT_EQ(under, 0);
}

TEST(PaintedLevelArt, CatNearFindsTheNearestCatWithinHalfItsSize) {
    LevelLayout level = Small();
    // The first two cats reach 1 unit, half their size, and the third reaches 2.
    level.points = {{{1, 1}, 1, "cat-curled", "grey", 2},
                    {{3, 1}, 1, "cat-sitting", "black", 2},
                    {{-3, -4}, 2, "cat-sitting", "white", 4}};
    const auto art = LevelArtPainter::Paint(level, 20);
    // At (1.9, 1) the first cat is 0.9 away and the second 1.1, so the first wins; at (2.1, 1) it
    // is the reverse. (3, 2.1) is 1.1 from the second, out of reach, and gives -1, as do points
    // outside the bounds.
    struct Case {
        glm::vec2 at;
        int cat;
    } cases[] = {{{1, 1}, 0},      {{1.9f, 1}, 0}, {{2.1f, 1}, 1}, {{3, 1.9f}, 1}, {{3, 2.1f}, -1},
                 {{-1.2f, -4}, 2}, {{-3, -5}, 2},  {{-4, 4}, -1},  {{40, 40}, -1}, {{-40, -40}, -1}};
    for (const auto& c : cases) EXPECT_EQ(art->CatNear(c.at), c.cat) << c.at.x << ", " << c.at.y;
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

// Cairo stores colour multiplied by alpha, so this orange lies in memory as about (128, 64, 0).
// The conversion has to divide by alpha to get 255 and 128 back.
TEST(CairoImage, HalfTransparentPaintKeepsItsColour) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    // Covers only the first of the two pixels. The second keeps alpha 0, where there is nothing to
    // divide by, and must come out as plain 0.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    const ArtImage image = CairoImage::ToArtImage(surface);
    // The pixels are read after this, so the image must hold its own copy.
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
                    // Faint, smoothed texels at the outline are left out, so only solid paint
                    // counts as cat or as clipped.
                    const bool opaque = (image.pixels[static_cast<std::size_t>(y * 64 + x)] >> 24) > 200;
                    covered += opaque;
                    if (opaque && (x == 0 || y == 0 || x == 63 || y == 63)) edge = true;
                }
            // At least an eighth of the square, 512 of 4096 pixels, so a nearly empty drawing
            // fails.
            EXPECT_GT(covered, 64 * 64 / 8);
            EXPECT_FALSE(edge) << "clipped at the square's edge";
        }
}

TEST(CatPainter, EveryPoseAndCoatALevelFileNamesHasADrawingOfItsOwn) {
    // An unknown name falls back to a sitting ginger cat, so a name the level files accept but
    // the painter lacks would silently draw that one.
    auto same = [](const ArtImage& a, const ArtImage& b) { return a.pixels == b.pixels; };
    std::vector<ArtImage> poses;
    // The names come from the level file's list, not the painter's, so a pose added there without
    // a drawing is caught here.
    for (const auto& pose : LevelFile::Poses()) {
        SCOPED_TRACE(pose);
        // Level files name poses without the "cat-" prefix that the painter expects.
        poses.push_back(CatPainter::Picture("cat-" + pose, "grey", 48));
        // Compares the newest picture with each earlier one, so by the end all pairs are covered;
        // the bound keeps it from being compared with itself.
        for (std::size_t i = 0; i + 1 < poses.size(); ++i) EXPECT_FALSE(same(poses[i], poses.back()));
    }
    std::vector<ArtImage> coats;
    for (const auto& coat : LevelFile::Coats()) {
        SCOPED_TRACE(coat);
        // The pose is held fixed so that just the coat can make the pictures differ.
        coats.push_back(CatPainter::Picture("cat-sitting", coat, 48));
        for (std::size_t i = 0; i + 1 < coats.size(); ++i) EXPECT_FALSE(same(coats[i], coats.back()));
    }
}

}  // namespace
}  // namespace catnook::frontend::test
