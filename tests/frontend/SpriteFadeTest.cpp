// A sprite drawn at a steady alpha is painted at that alpha once and drawn unmodulated from
// then on; the picture must stay what the modulated one was, and an alpha that keeps changing
// keeps being modulated rather than painted anew each frame.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frontend/sdl/SpriteCache.h"

namespace catnook::frontend::test {
namespace {

constexpr int kSize = 96;

class SpriteFadeTest : public ::testing::Test {
protected:
    SpriteFadeTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SpriteFadeTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The faded sprite over grey, as the image drawer draws it.
    std::vector<std::uint32_t> Draw(SpriteCache& sprites, Uint8 alpha, SpriteCache::Faded& faded) {
        faded = sprites.Fade("heart", kSize, kSize, alpha);
        SDL_SetRenderDrawColor(renderer, 120, 120, 120, 255);
        SDL_RenderClear(renderer);
        if (faded.texture) {
            SDL_SetTextureAlphaMod(faded.texture, faded.alphaMod);
            SDL_RenderCopy(renderer, faded.texture, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer);
        sprites.EndFrame();
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + kSize * kSize};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SpriteFadeTest, ASteadyAlphaIsPaintedInOnceAndLooksTheSame) {
    SpriteCache sprites(renderer);
    SpriteCache::Faded first, second, third;
    const auto modulated = Draw(sprites, 128, first);
    const auto baked = Draw(sprites, 128, second);
    Draw(sprites, 128, third);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(first.alphaMod, 128) << "the first frame at an alpha modulates";
    EXPECT_EQ(second.alphaMod, 255) << "the alpha held: painted in";
    EXPECT_NE(second.texture, first.texture);
    EXPECT_EQ(third.texture, second.texture) << "painted once";
    int painted = 0;
    for (std::size_t i = 0; i < modulated.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((modulated[i] >> shift) & 0xff);
            const int b = static_cast<int>((baked[i] >> shift) & 0xff);
            ASSERT_LE(std::abs(a - b), 3) << "pixel " << i;
        }
        painted += (modulated[i] & 0xffffff) != 0x787878;
    }
    EXPECT_GT(painted, kSize * kSize / 10) << "the sprite shows";
}

TEST_F(SpriteFadeTest, AChangingAlphaStaysModulated) {
    SpriteCache sprites(renderer);
    SpriteCache::Faded faded;
    for (Uint8 alpha : {40, 80, 120, 160, 200}) {
        Draw(sprites, alpha, faded);
        EXPECT_EQ(faded.alphaMod, alpha);
    }
    Draw(sprites, 255, faded);
    EXPECT_EQ(faded.alphaMod, 255);
}

}  // namespace
}  // namespace catnook::frontend::test
