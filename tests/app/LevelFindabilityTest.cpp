// The findability rules on small fixture levels painted offscreen: a cat fully behind a front
// prop, a cat kept under the HUD band, and cats in plain view.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/LevelFindability.h"

namespace catnook::app::test {
namespace {

constexpr glm::vec4 kGrass{0.45f, 0.7f, 0.3f, 1};
constexpr glm::vec4 kCrate{0.6f, 0.4f, 0.2f, 1};

// A 20 x 36 field, camera zoom 10 to 16, with one sitting cat of size 2 at `cat`.
LevelLayout Field(glm::vec2 cat) {
    LevelLayout level;
    level.id = "Fixture";
    level.bounds = {-10, -18, 20, 36};
    level.minMaxLensOncoSize = {10, 16};
    level.startLensSize = 16;
    level.points = {{cat, 1.4f, "cat-sitting", "ginger", 2}};
    level.props = {{"back", "rect", {0, 0}, {20, 36}, kGrass, 0}};
    return level;
}

TEST(LevelFindability, MeasuresHowMuchOfEachCatAFrontPropCovers) {
    struct Case {
        const char* name;
        // A front crate centred here, this big; zero size for none.
        glm::vec2 at;
        glm::vec2 size;
        float atLeast, atMost;
    };
    const Case cases[] = {
        {"plain view", {0, 0}, {0, 0}, 0.99f, 1.0f},
        {"lower half behind a crate", {0, -0.5f}, {3, 1}, 0.3f, 0.75f},
        {"fully covered", {0, 0}, {3, 3}, 0.0f, 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLayout level = Field({0, 0});
        if (c.size.x > 0) level.props.push_back({"front", "rect", c.at, c.size, kCrate, 0});
        const auto cats = LevelFindability::Measure(level);
        ASSERT_EQ(cats.size(), 1u);
        EXPECT_GE(cats[0].visible, c.atLeast);
        EXPECT_LE(cats[0].visible, c.atMost);
    }
}

// A cat behind a prop that answers a tap is measured as it shows once the prop is open: whole in
// a door's opening, its paws behind what is left of a pile.
TEST(LevelFindability, MeasuresACatBehindAPropAsItShowsOnceOpen) {
    struct Case {
        const char* kind;
        float atLeast, atMost;
    } cases[] = {{"door", 0.97f, 1.0f}, {"pile", 0.5f, 0.95f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        LevelLayout level = Field({0, 0});
        level.artFolder = std::filesystem::path(CATNOOK_CONTENT_DIR) / "art";
        level.points[0].behind = 0;
        level.interactive = {{c.kind, std::string("meadow/") + c.kind, {0, -1.1f}, {3.4f, 3.2f}, false}};
        const auto cats = LevelFindability::Measure(level);
        ASSERT_EQ(cats.size(), 1u);
        EXPECT_GE(cats[0].visible, c.atLeast);
        EXPECT_LE(cats[0].visible, c.atMost);
    }
}

TEST(LevelFindability, ReportsSizeOnScreenAndContrast) {
    LevelLayout level = Field({0, 0});
    const auto onGrass = LevelFindability::Measure(level);
    // A 2-unit cat on a 1920-pixel screen showing 32 units, then 20 at the closest zoom.
    EXPECT_FLOAT_EQ(onGrass[0].startPixels, 2 * 1920.0f / 32);
    EXPECT_FLOAT_EQ(onGrass[0].closestPixels, 2 * 1920.0f / 20);
    // The same ginger cat on a ginger backdrop stands out less than on grass.
    level.props[0].color = {0.91f, 0.58f, 0.28f, 1};
    const auto onGinger = LevelFindability::Measure(level);
    EXPECT_GT(onGrass[0].contrast, onGinger[0].contrast);
    EXPECT_GE(onGinger[0].contrast, 1.0f);
}

TEST(LevelFindability, ACatIsTappableOnlyWhereTheCameraCanBringItBelowTheHudBand) {
    struct Case {
        const char* name;
        glm::vec2 cat;
        bool tappable;
        // On a daily level, whose time label hangs below the band at the top centre.
        bool tappableDaily;
    };
    // At the closest zoom the view is 20 high and the band 3.125 of it; the camera's top stops
    // at the bounds' top, 18.
    const Case cases[] = {
        {"middle of the field", {0, 0}, true, true},
        {"just below the band at the closest zoom", {0, 18 - 3.2f - 1.45f}, true, true},
        {"in the band at every zoom", {0, 17.0f - 1.4f}, false, false},
        {"low corner", {-8.5f, -16.5f}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelLayout level = Field(c.cat);
        EXPECT_EQ(LevelFindability::Tappable(level, level.points[0]), c.tappable);
        EXPECT_EQ(LevelFindability::Tappable(level, level.points[0], true), c.tappableDaily);
    }
    // A field as wide as the closest view: the camera cannot move a cat at the top centre aside.
    LevelLayout narrow = Field({0, 18 - 3.2f - 1.45f});
    narrow.bounds = {-5.625f, -18, 11.25f, 36};
    EXPECT_TRUE(LevelFindability::Tappable(narrow, narrow.points[0]));
    EXPECT_FALSE(LevelFindability::Tappable(narrow, narrow.points[0], true));
    narrow.points[0].position.x = -4;
    EXPECT_TRUE(LevelFindability::Tappable(narrow, narrow.points[0], true)) << "left of the label";
}

TEST(LevelFindability, RulesNameTheCatAndWhatItBreaks) {
    std::vector<CatFindability> cats(3);
    cats[0] = {0.1f, 100, 200, 3, true};
    cats[1] = {0.95f, 100, 200, 3, true};
    cats[2] = {0.5f, 100, 200, 3, false};
    EXPECT_EQ(LevelFindability::Problems(cats, false, "levels/L.json"),
              (std::vector<std::string>{
                  "levels/L.json: cats[0]: only 10% of the cat shows; at least 20% must",
                  "levels/L.json: cats[1]: 95% of the cat shows; after the first setting at most 85%",
                  "levels/L.json: cats[2]: its hit circle stays under the HUD band at every zoom and camera "
                  "position"}));
    // The first setting may show a cat whole, to teach.
    EXPECT_EQ(LevelFindability::Problems(cats, true, "levels/L.json").size(), 2u);
}

}  // namespace
}  // namespace catnook::app::test
