// The art tiles on a software renderer: the level of detail for a zoom (still and zooming), tiles
// cut at the screen's edges without shifting the picture, a found cat repainted out of its tiles
// (tiles scaled on the fly while zooming, or pre-scaled while still), pre-scaled copies reused
// from zoom to zoom, coarser tiles standing in while the workers paint, and eviction past the
// budget.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/ui/Screen.h"
#include "frontend/sdl/ArtTileCache.h"
#include "frontend/sdl/LevelArtPainter.h"

namespace catnook::frontend::test {
namespace {

constexpr int kScreen = 400;

class ArtTileCacheTest : public ::testing::Test {
protected:
    ArtTileCacheTest() {
        engine::Screen::SetSize(kScreen, kScreen);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888);
        software = SDL_CreateSoftwareRenderer(surface);
    }
    ~ArtTileCacheTest() override {
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
    static std::shared_ptr<PaintedLevelArt> Art(engine::Rect bounds, float texels) {
        LevelLayout level;
        level.bounds = bounds;
        level.props = {{"back", "rect", bounds.center(), {bounds.width, bounds.height}, {0, 0, 1, 1}, 0}};
        level.points = {{{1, 1}, 1, "cat-sitting", "ginger", 2}};
        return LevelArtPainter::Paint(level, texels);
    }
    // The bounds on screen with the world point `centre` in the middle.
    static SDL_FRect View(const engine::Rect& b, glm::vec2 centre, float zoom) {
        return {kScreen / 2.0f - (centre.x - b.x) * zoom, kScreen / 2.0f - (b.y + b.height - centre.y) * zoom,
                b.width * zoom, b.height * zoom};
    }
    std::uint32_t Pixel(int x, int y) const {
        SDL_RenderPresent(software);
        return static_cast<const std::uint32_t*>(surface->pixels)[y * kScreen + x] & 0xffffff;
    }

    std::vector<std::uint32_t> Picture() const {
        SDL_RenderPresent(software);
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + kScreen * kScreen};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* software = nullptr;
};

TEST_F(ArtTileCacheTest, FoundCatIsRepaintedOutOfItsTilesScaledOrPrescaled) {
    const auto art = Art({-20, -20, 40, 40}, 80);
    ASSERT_GE(art->coarsest(), 2);
    for (bool steady : {false, true}) {
        SCOPED_TRACE(steady ? "pre-scaled" : "scaled on the fly");
        ArtTileCache tiles(software, true, true);
        tiles.Use(art, false);
        const float zoom = 30;
        tiles.Draw(View(art->bounds(), {1, 1}, zoom), zoom, steady);
        // A texel per pixel at least, from the coarsest level that gives it.
        EXPECT_GE(art->Density(tiles.level()), zoom);
        EXPECT_LT(art->Density(tiles.level() + 1), zoom);
        // The cat's middle, and plain blue beside it.
        EXPECT_NE(Pixel(kScreen / 2, kScreen / 2 - 6), 0x0000ffu);
        EXPECT_EQ(Pixel(kScreen / 2 + 60, kScreen / 2), 0x0000ffu);
        tiles.ShowCats({false});
        tiles.Draw(View(art->bounds(), {1, 1}, zoom), zoom, steady);
        EXPECT_EQ(Pixel(kScreen / 2, kScreen / 2 - 6), 0x0000ffu);
    }
}

// The copies a zoom scaled are scaled into again at the next one: each still view must look as a
// cache that never held another zoom draws it.
TEST_F(ArtTileCacheTest, PrescaledCopiesReusedAcrossZoomsDrawWhatFreshOnesDo) {
    const auto art = Art({-20, -20, 40, 40}, 80);
    ArtTileCache reused(software, true, true);
    reused.Use(art, false);
    for (float zoom : {30.0f, 31.0f, 29.5f, 30.0f, 44.0f, 31.0f}) {
        SCOPED_TRACE(zoom);
        const SDL_FRect view = View(art->bounds(), {1.3f, 0.7f}, zoom);
        SDL_RenderClear(software);
        reused.Draw(view, zoom, true);
        const auto picture = Picture();
        ArtTileCache fresh(software, true, true);
        fresh.Use(art, false);
        SDL_RenderClear(software);
        fresh.Draw(view, zoom, true);
        EXPECT_TRUE(picture == Picture());
    }
}

TEST_F(ArtTileCacheTest, ZoomingFrameDrawsTheLevelNearestInScaleStillOneAtLeastATexelPerPixel) {
    const auto art = Art({-20, -20, 40, 40}, 80);
    struct Case {
        float zoom;
        int still, zooming;
    } cases[] = {
        {45, 0, 1},  // 1.8 texels a pixel at level 0; 0.9 at level 1
        {70, 0, 0},  // 1.1
        {30, 1, 1},  // 1.3 at level 1
        {21, 1, 2},  // 1.9 at level 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        ArtTileCache tiles(software, true, true);
        tiles.Use(art, false);
        tiles.Draw(View(art->bounds(), {-10, -10}, c.zoom), c.zoom, true);
        EXPECT_EQ(tiles.level(), c.still);
        tiles.Draw(View(art->bounds(), {-10, -10}, c.zoom), c.zoom, false);
        EXPECT_EQ(tiles.level(), c.zooming);
        EXPECT_EQ(Pixel(kScreen / 2, kScreen / 2), 0x0000ffu);
    }
}

TEST_F(ArtTileCacheTest, TilesCutAtTheScreenEdgeKeepThePictureInPlace) {
    // Red where x < 0 or y > 0 in the world, blue elsewhere. Each case puts a split line a few
    // pixels inside one edge of the screen, across the middle of a tile, so that tile is cut.
    LevelLayout level;
    level.bounds = {-41.5f, -38.5f, 80, 80};
    level.props = {{"back", "rect", level.bounds.center(), {80, 80}, {0, 0, 1, 1}, 0},
                   {"back", "rect", {-20.75f, 1.5f}, {41.5f, 80}, {1, 0, 0, 1}, 0},
                   {"back", "rect", {-1.5f, 20.75f}, {80, 41.5f}, {1, 0, 0, 1}, 0}};
    const auto art = LevelArtPainter::Paint(level, 64);
    const float zoom = 37;
    const float in = kScreen / 2.0f / zoom - 0.2f;  // the split 0.2 units (7.4 px) inside the edge
    constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff;
    struct Case {
        const char* edge;
        glm::vec2 centre;  // the world point in the screen's middle
        bool vertical, far;
        std::uint32_t atEdge, inside;
    } cases[] = {
        {"left", {in, -5}, false, false, kRed, kBlue},
        {"right", {-in, -5}, false, true, kBlue, kRed},
        {"top", {5, -in}, true, false, kRed, kBlue},
        {"bottom", {5, in}, true, true, kBlue, kRed},
    };
    const int split = static_cast<int>(std::lround(0.2f * zoom));
    for (bool steady : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.edge) + (steady ? " still" : " zooming"));
            ArtTileCache tiles(software, true, true);
            tiles.Use(art, false);
            SDL_SetRenderDrawColor(software, 0, 255, 0, 255);
            SDL_RenderClear(software);
            tiles.Draw(View(art->bounds(), c.centre, zoom), zoom, steady);
            // i pixels in from the edge, across the middle of the screen.
            auto in = [&](int i) {
                const int at = c.far ? kScreen - 1 - i : i;
                return c.vertical ? Pixel(kScreen / 2, at) : Pixel(at, kScreen / 2);
            };
            // Clear of the rims drawn along the split.
            for (int i = 0; i < split - 3; ++i) EXPECT_EQ(in(i), c.atEdge) << i;
            for (int i = split + 3; i < split + 8; ++i) EXPECT_EQ(in(i), c.inside) << i;
        }
}

TEST_F(ArtTileCacheTest, CoarserTilesStandInUntilTheWorkersDeliver) {
    const auto art = Art({-20, -20, 40, 40}, 80);
    ArtTileCache tiles(software, true, false);
    tiles.Use(art, true);
    // The first frame has only the coarsest level, yet shows the scene.
    tiles.Draw(View(art->bounds(), {-10, -10}, 70), 70, false);
    EXPECT_EQ(tiles.level(), 0);
    EXPECT_EQ(Pixel(kScreen / 2, kScreen / 2), 0x0000ffu);
    const std::size_t overview = tiles.texels();
    for (int frame = 0; frame < 500 && tiles.texels() == overview; ++frame) {
        SDL_Delay(2);
        tiles.Draw(View(art->bounds(), {-10, -10}, 70), 70, false);
    }
    EXPECT_GT(tiles.texels(), overview);
}

TEST_F(ArtTileCacheTest, TilesTheViewLeftAreEvictedPastTheBudget) {
    // 64 M texels at the finest level, far more than the budget.
    const auto art = Art({-100, -100, 200, 200}, 40);
    ArtTileCache tiles(software, true, true);
    tiles.Use(art, false);
    std::size_t most = 0;
    for (float y = -95; y <= 95; y += 12)
        for (float x = -95; x <= 95; x += 24) {
            tiles.Draw(View(art->bounds(), {x, y}, 40), 40, true);
            most = std::max(most, tiles.texels());
        }
    EXPECT_EQ(tiles.level(), 0);
    EXPECT_GT(most, ArtTileCache::kBudgetTexels / 2);
    EXPECT_LE(most,
              ArtTileCache::kBudgetTexels + 16 * PaintedLevelArt::kTileTexels * PaintedLevelArt::kTileTexels);
}

}  // namespace
}  // namespace catnook::frontend::test
