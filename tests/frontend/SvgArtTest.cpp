// SVG art in a level: where a drawing lands (anchor, scale, flip, rotation), tint, drawings after
// a tinted or half-transparent one, layer order around the cats, the offscreen layers the findability measure
// reads, the veil over the far plane's cats, and the placeholder for a drawing that cannot be read.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "frontend/sdl/LevelArtLayers.h"
#include "frontend/sdl/LevelArtPainter.h"
#include "frontend/sdl/LevelArtScene.h"
#include "frontend/sdl/SvgLibrary.h"
#include "tests/support/TempFolder.h"

namespace catnook::frontend::test {
namespace {

constexpr float kTexels = 20;

class SvgArt : public ::testing::Test {
protected:
    SvgArt() {
        std::filesystem::create_directories(folder.Path() / "t");
        // Two world units wide, one high: red on the left, blue on the right.
        Write("t/halves", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
            <rect x="0" y="0" width="100" height="100" fill="#ff0000"/>
            <rect x="100" y="0" width="100" height="100" fill="#0000ff"/></svg>)");
        Write("t/white", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
            <rect width="100" height="100" fill="#ffffff"/></svg>)");
        Write("t/veil", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
            <rect width="100" height="100" fill="#ffffff" fill-opacity="0.5"/></svg>)");
        // Half-transparent red by a group's opacity.
        Write("t/faded", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
            <g opacity="0.5"><rect width="100" height="100" fill="#ff0000"/></g></svg>)");
        Write("t/broken", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><rect");
        level.bounds = {-5, -5, 10, 10};
        level.artFolder = folder.Path();
        level.points = {{{2.5f, 2.5f}, 1, "cat-sitting", "black", 2}};
    }
    void Write(const std::string& id, const std::string& text) {
        std::ofstream(folder.Path() / (id + ".svg")) << text;
    }
    static std::uint32_t At(const LevelArtLayers& layers, const ArtImage& image, glm::vec2 world) {
        const int x = static_cast<int>((world.x - layers.bounds.x) * layers.texelsPerUnit);
        const int y =
            static_cast<int>((layers.bounds.y + layers.bounds.height - world.y) * layers.texelsPerUnit);
        return image.pixels[static_cast<std::size_t>(y * image.width + x)];
    }
    static std::uint32_t Rgb(std::uint32_t p) { return p & 0xffffff; }

    engine::test::TempFolder folder;
    LevelLayout level;
};

TEST_F(SvgArt, DrawingStandsOnItsAnchorScaledFlippedAndTurned) {
    struct Case {
        const char* what;
        ArtLayout art;
        glm::vec2 red, blue;
    } cases[] = {
        {"as drawn", {"t/halves", {0, -2}}, {-0.5f, -1.5f}, {0.5f, -1.5f}},
        {"flipped", {"t/halves", {0, -2}, {1, 1}, 0, true}, {0.5f, -1.5f}, {-0.5f, -1.5f}},
        {"scaled", {"t/halves", {0, -2}, {2, 3}}, {-1.5f, 0.5f}, {1.5f, 0.5f}},
        // A quarter turn counter-clockwise about the bottom centre: up becomes left.
        {"turned", {"t/halves", {0, -2}, {1, 1}, 90}, {-0.5f, -2.5f}, {-0.5f, -1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        level.art = {c.art};
        level.art[0].layer = "back";
        const auto layers = LevelArtLayers::Paint(level, kTexels);
        EXPECT_EQ(Rgb(At(layers, layers.below, c.red)), 0xff0000u);
        EXPECT_EQ(Rgb(At(layers, layers.below, c.blue)), 0x0000ffu);
        // Nothing below the anchor's ground line.
        EXPECT_NE(Rgb(At(layers, layers.below, {0.5f, -3.5f})), 0x0000ffu);
    }
}

TEST_F(SvgArt, TintMultipliesTheDrawingsColoursOnly) {
    level.art = {{"t/white", {0, 0}, {1, 1}, 0, false, "back", {1, 0.5f, 0, 1}},
                 {"t/veil", {-3, -3}, {1, 1}, 0, false, "front", {1, 0.5f, 0, 1}}};
    const auto layers = LevelArtLayers::Paint(level, kTexels);
    const std::uint32_t tinted = At(layers, layers.below, {0, 0.5f});
    EXPECT_EQ((tinted >> 16) & 0xff, 255u);
    EXPECT_NEAR(static_cast<int>((tinted >> 8) & 0xff), 128, 2);
    EXPECT_EQ(tinted & 0xff, 0u);
    // A half-covering drawing keeps its coverage: the tint is no mask that thickens it.
    const std::uint32_t veil = At(layers, layers.front, {-3, -2.5f});
    EXPECT_NEAR(static_cast<int>(veil >> 24), 128, 2);
    EXPECT_NEAR(static_cast<int>((veil >> 16) & 0xff), 255, 2);
    EXPECT_NEAR(static_cast<int>((veil >> 8) & 0xff), 128, 3);
    EXPECT_EQ(veil & 0xff, 0u);
    // Around them the sky is untouched.
    LevelLayout untinted = level;
    untinted.art[0].tint = glm::vec4(1);
    const auto bare = LevelArtLayers::Paint(untinted, kTexels);
    EXPECT_EQ(At(layers, layers.below, {-2, 0.5f}), At(bare, bare.below, {-2, 0.5f}));
}

TEST_F(SvgArt, DrawingsAfterATintedOrHalfTransparentOneAreStillPainted) {
    // A drawing with a group opacity, a tinted one and a plain one, in that order, each painted
    // from a small picture (coarse) and replayed from its recording (fine).
    level.bounds = {-3, -2, 6, 4};
    level.points.clear();
    level.art = {{"t/faded", {-2, -1.5f}, {1, 1}, 0, false, "back"},
                 {"t/white", {0, -1.5f}, {1, 1}, 0, false, "back", {1, 0.5f, 0, 1}},
                 {"t/white", {2, -1.5f}, {1, 1}, 0, false, "back"},
                 {"t/white", {2, 0.5f}, {1, 1}, 0, false, "front", {0, 0, 1, 1}},
                 {"t/white", {-2, 0.5f}, {1, 1}, 0, false, "front"}};
    for (float texels : {kTexels, 300.0f}) {
        SCOPED_TRACE(texels);
        const auto layers = LevelArtLayers::Paint(level, texels);
        const LevelArtScene scene(level, {});
        const int w = static_cast<int>(6 * texels), h = static_cast<int>(4 * texels);
        const ArtImage flat = scene.PaintFlat(level.bounds, w, h, {});
        auto inFlat = [&](glm::vec2 world) {
            const int x = static_cast<int>((world.x + 3) * texels);
            const int y = static_cast<int>((2 - world.y) * texels);
            return Rgb(flat.pixels[static_cast<std::size_t>(y * w + x)]);
        };
        const std::uint32_t sky = Rgb(At(layers, layers.below, {-2, 1.9f}));
        // The tiles and the findability layers paint alike.
        for (glm::vec2 p : {glm::vec2{2, -1}, glm::vec2{0, -1}, glm::vec2{-2, -1}})
            EXPECT_EQ(Rgb(At(layers, layers.below, p)), inFlat(p));
        EXPECT_EQ(Rgb(At(layers, layers.below, {2, -1})), 0xffffffu);
        EXPECT_NEAR(static_cast<int>((At(layers, layers.below, {0, -1}) >> 8) & 0xff), 128, 2);
        EXPECT_EQ(Rgb(At(layers, layers.front, {2, 1})), 0x0000ffu);
        EXPECT_EQ(Rgb(At(layers, layers.front, {-2, 1})), 0xffffffu);
        EXPECT_EQ(inFlat({-2, 1}), 0xffffffu);
        // Half red over whatever was below it.
        const std::uint32_t faded = Rgb(At(layers, layers.below, {-2, -1}));
        EXPECT_NEAR(static_cast<int>(faded >> 16), (255 + static_cast<int>(sky >> 16)) / 2, 40);
        EXPECT_LT(faded & 0xff, 200u);
        EXPECT_NE(faded, sky);
    }
}

TEST_F(SvgArt, LayersSplitAroundTheCatsForTheFindabilityMeasure) {
    // The cat sits on a back drawing, and a front one covers its lower half.
    level.art = {{"t/white", {2.5f, 0.5f}, {3, 3}, 0, false, "back"},
                 {"t/halves", {2.5f, 1.5f}, {2, 1}, 0, false, "front"}};
    const auto layers = LevelArtLayers::Paint(level, kTexels);
    ASSERT_EQ(layers.width, 200);
    ASSERT_EQ(layers.catAt.size(), 200u * 200u);
    EXPECT_EQ(Rgb(At(layers, layers.below, {2.5f, 3})), 0xffffffu);
    // The front layer is alone in its image: opaque over its drawing, clear elsewhere.
    EXPECT_EQ(At(layers, layers.front, {2, 1.7f}), 0xffff0000u);
    EXPECT_EQ(At(layers, layers.front, {-3, 3}) >> 24, 0u);
    int catTexels = 0, covered = 0;
    for (std::size_t i = 0; i < layers.catAt.size(); ++i) {
        if (layers.catAt[i] != 0) {
            EXPECT_EQ(layers.catAt[i], -1);
            continue;
        }
        ++catTexels;
        EXPECT_GT(layers.cats.pixels[i] >> 24, 100u);
        covered += (layers.front.pixels[i] >> 24) > 128;
    }
    EXPECT_GT(catTexels, 400);
    EXPECT_GT(covered, catTexels / 5);
    EXPECT_LT(covered, catTexels * 4 / 5);
}

TEST_F(SvgArt, FarCatsAndFarFrontPropsArePaintedUnderTheVeil) {
    // A black cat in the far plane and one in the mid plane, each with a red front prop of its
    // plane at its feet, under a half-white veil over the upper half of the level.
    level.points = {{{2.5f, 2.5f}, 1, "cat-sitting", "black", 2},
                    {{-2.5f, 2.5f}, 1, "cat-sitting", "black", 2}};
    level.points[0].plane = "far";
    level.points[1].plane = "mid";
    ArtLayout veil{"t/veil", {0, 0}, {10, 5}, 0, false, "middle"};
    veil.plane = "far";
    ArtLayout farProp{"t/halves", {2.5f, 0.5f}, {1, 1}, 0, false, "front"};
    farProp.plane = "far";
    ArtLayout midProp = farProp;
    midProp.position.x = -2.5f;
    midProp.plane = "mid";
    for (const bool veiled : {true, false}) {
        SCOPED_TRACE(veiled ? "veil" : "a plain half-white drawing");
        veil.veil = veiled;
        level.art = {veil, farProp, midProp};
        const auto layers = LevelArtLayers::Paint(level, kTexels);
        const LevelArtScene scene(level, {});
        const ArtImage flat = scene.PaintFlat(level.bounds, layers.width, layers.height, {});
        // The mean brightness of each cat as the level shows it.
        double sum[2] = {0, 0};
        int count[2] = {0, 0};
        for (std::size_t i = 0; i < layers.catAt.size(); ++i)
            if (const int cat = layers.catAt[i]; cat >= 0 && (layers.front.pixels[i] >> 24) == 0) {
                sum[cat] += static_cast<double>((flat.pixels[i] >> 8) & 0xff);
                ++count[cat];
            }
        ASSERT_GT(count[0], 100);
        ASSERT_EQ(count[0], count[1]);
        if (veiled) {
            // Half way to white, as the scenery around it.
            EXPECT_GT(sum[0] / count[0], sum[1] / count[1] + 60);
            EXPECT_NEAR(static_cast<int>((At(layers, layers.front, {2, 0.9f}) >> 8) & 0xff), 128, 3);
            EXPECT_FALSE(scene.HeadClear(0));
        } else {
            EXPECT_NEAR(sum[0] / count[0], sum[1] / count[1], 1);
            EXPECT_EQ(Rgb(At(layers, layers.front, {2, 0.9f})), 0xff0000u);
            EXPECT_TRUE(scene.HeadClear(0));
        }
        EXPECT_EQ(Rgb(At(layers, layers.front, {-3, 0.9f})), 0xff0000u);
        EXPECT_TRUE(scene.HeadClear(1));
    }
}

TEST_F(SvgArt, MissingOrBrokenDrawingIsAPlaceholderLoggedOnce) {
    std::vector<std::string> lines;
    auto sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    for (const char* id : {"t/nothing", "t/broken"}) {
        SCOPED_TRACE(id);
        lines.clear();
        level.art = {{id, {0, -2}, {1, 1}, 0, false, "back"}, {id, {-3, -2}, {1, 1}, 0, false, "back"}};
        for (int run = 0; run < 2; ++run) {
            const auto layers = LevelArtLayers::Paint(level, kTexels);
            EXPECT_EQ(Rgb(At(layers, layers.below, {-0.3f, -1.5f})), 0xff00ccu);
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(id), std::string::npos) << lines[0];
    }
    EXPECT_FALSE(SvgLibrary::Problem(folder.Path() / "t" / "broken.svg").empty());
    EXPECT_EQ(SvgLibrary::Problem(folder.Path() / "t" / "halves.svg"), "");
}

TEST_F(SvgArt, PaintingInBandsOnThreadsMatchesThePictureOfOnePiece) {
    // Drawings, shapes and a cat across band edges; a soft shadow reaches over them, and a drawing
    // small enough to come from a picture made ahead. Bands of 7 rows cut through all of them.
    Write("t/soft", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <filter id="b"><feGaussianBlur stdDeviation="6"/></filter>
        <circle cx="50" cy="50" r="30" fill="#204060" filter="url(#b)"/></svg>)svg");
    level.art = {{"t/halves", {-1, -4}, {2, 3}, 15, false, "back"},
                 {"t/soft", {1, -1}, {3, 3}, 0, false, "middle"},
                 {"t/faded", {-3, 0}, {1, 1}, 0, true, "middle", {1, 0.5f, 0, 1}},
                 {"t/white", {3, 1}, {0.3f, 0.3f}, 0, false, "front"}};
    const LevelArtScene scene(level, {{"middle", "ellipse", {0, 0}, {6, 2}, {0.2f, 0.6f, 0.2f, 1}, 20}});
    const int w = 10 * 24, h = 10 * 24;
    const ArtImage whole = scene.PaintFlat(level.bounds, w, h, {});
    scene.MakePictures(24);
    const ArtImage banded = scene.PaintFlatInBands(level.bounds, w, h, 7);
    // However the bands fall to the threads, the same texels.
    EXPECT_EQ(scene.PaintFlatInBands(level.bounds, w, h, 7).pixels, banded.pixels);
    // Within rounding of the picture painted whole (a gradient's steps start again at a band).
    ASSERT_EQ(banded.pixels.size(), whole.pixels.size());
    int worst = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        for (int shift : {0, 8, 16, 24})
            worst = std::max(worst, std::abs(static_cast<int>((banded.pixels[i] >> shift) & 0xff) -
                                             static_cast<int>((whole.pixels[i] >> shift) & 0xff)));
    EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace catnook::frontend::test
