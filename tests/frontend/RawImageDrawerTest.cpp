// Raw images on a software renderer: the pattern repeats by the uv rectangle's size, wraps when
// it is shifted, and takes the image's colour.

#include "frontend/sdl/RawImageDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "extensions/UI/RawImage.h"

namespace catnook::frontend::test {
namespace {

constexpr int kSize = 256;

class RawImageDrawerTest : public ::testing::Test {
protected:
    RawImageDrawerTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~RawImageDrawerTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The picture of the image over the whole surface, on black.
    std::vector<std::uint32_t> Draw(engine::Rect uv, glm::vec4 colour = {1, 1, 1, 1}) {
        extensions::RawImage image;
        image.pattern = "paws";
        image.uvRect = uv;
        image.color = colour;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        RawImageDrawer drawer(renderer);
        drawer.Draw(image, SDL_FRect{0, 0, kSize, kSize}, 1);
        SDL_RenderPresent(renderer);
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + kSize * kSize};
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& picture, int x, int y) {
        return picture[static_cast<std::size_t>(((y % kSize + kSize) % kSize) * kSize +
                                                (x % kSize + kSize) % kSize)];
    }
    // Share of pixels that differ between a and b moved by (dx, dy).
    static double Mismatch(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int dx,
                           int dy) {
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const auto pa = At(a, x, y), pb = At(b, x + dx, y + dy);
                differing += std::abs(int(pa & 0xff) - int(pb & 0xff)) > 40;
            }
        return double(differing) / (kSize * kSize);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(RawImageDrawerTest, ShiftingTheRegionWrapsThePatternAround) {
    const auto base = Draw({0, 0, 1, 1});
    EXPECT_GT(Mismatch(base, Draw({0, 0, 1, 1}), 1, 0), 0.01);  // the pattern is not flat
    // uv x + 0.25 moves the picture a quarter to the left; uv y + 0.25 (texture v grows upwards)
    // moves it a quarter down the screen.
    EXPECT_LT(Mismatch(Draw({0.25f, 0, 1, 1}), base, kSize / 4, 0), 0.01);
    EXPECT_LT(Mismatch(Draw({0, 0.25f, 1, 1}), base, 0, -kSize / 4), 0.01);
    EXPECT_LT(Mismatch(Draw({-3.5f, 7.5f, 1, 1}), base, kSize / 2, kSize / 2), 0.01);
}

TEST_F(RawImageDrawerTest, ALargerRegionRepeatsThePatternAndTheColourTintsIt) {
    const auto twice = Draw({0, 0, 2, 2}, {1, 0, 0, 1});
    EXPECT_LT(Mismatch(twice, twice, kSize / 2, kSize / 2), 0.01);
    bool painted = false;
    for (auto p : twice) {
        EXPECT_EQ(p & 0xffff, 0u);  // no green or blue
        painted = painted || ((p >> 16) & 0xff) > 200;
    }
    EXPECT_TRUE(painted);
}

}  // namespace
}  // namespace catnook::frontend::test
