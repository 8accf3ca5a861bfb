// The art tiles on a software renderer: the level of detail for a zoom, a found cat repainted
// out of its tiles (tiles scaled on the fly while zooming, or pre-scaled while still), coarser
// tiles standing in while the workers paint, and eviction past the budget.

#include <gtest/gtest.h>

#include <SDL.h>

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
