// The composition rules on small fixture levels: what rests on nothing, a look repeated in the
// start view, perches and poses that hold too many cats, too few decoys, and a plane that hardly
// shows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/LevelComposition.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

// A 20 x 36 level seen whole from the start (half height 16, so the view is 18 wide): a field as
// its ground, a crate drawing one unit square.
class Composition : public ::testing::Test {
protected:
    Composition() {
        std::filesystem::create_directories(folder.Path() / "t");
        std::ofstream(folder.Path() / "t/crate.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100"/></svg>)";
        level.bounds = {-10, -18, 20, 36};
        level.minMaxLensOncoSize = {10, 16};
        level.startLensSize = 16;
        level.artFolder = folder.Path();
        level.supports = {{-10, 10, -18, 36, "field", -1}, {2, 4, 1, 0, "lid", 0}};
    }
    ArtLayout Crate(glm::vec2 at, const char* plane, int rests = 0, glm::vec2 scale = glm::vec2(1)) {
        ArtLayout a;
        a.id = "t/crate";
        a.position = at;
        a.scale = scale;
        a.plane = plane;
        a.rests = rests;
        return a;
    }
    FindPointLayout Cat(glm::vec2 at, const char* pose, int perch) {
        FindPointLayout p;
        p.position = at;
        p.radius = 0.7f;
        p.size = 1;
        p.art = std::string("cat-") + pose;
        p.perch = perch;
        return p;
    }
    std::vector<std::string> Problems(bool needsDecoys = true) {
        return LevelComposition::Problems(level, LevelComposition::Measure(level), needsDecoys, "L.json");
    }
    static bool Has(const std::vector<std::string>& problems, const std::string& start) {
        for (const auto& p : problems)
            if (p.rfind(start, 0) == 0) return true;
        return false;
    }

    engine::test::TempFolder folder;
    LevelLayout level;
};

TEST_F(Composition, PropsAndCatsMustRestOnTheirSupport) {
    level.art = {Crate({3, 0}, "mid"), Crate({3, 1}, "mid", 1), Crate({0, 5}, "mid", -1),
                 Crate({8, 5}, "mid", 1)};
    level.art[2].fixed = true;
    level.points = {Cat({3, 1.4f}, "sitting", 1), Cat({-5, 2}, "sitting", -1), Cat({3, 4}, "curled", 1)};
    const auto m = LevelComposition::Measure(level);
    // Standing on the field, on the lid, and fixed are fine; beside the lid is not.
    EXPECT_EQ(m.unsupportedArt, std::vector<std::size_t>{3});
    // No perch, and far above the lid (more than its size), are not.
    EXPECT_EQ(m.unsupportedCats, (std::vector<std::size_t>{1, 2}));
    const auto problems = Problems(false);
    EXPECT_TRUE(Has(problems, "L.json: art[3]: 't/crate' rests on nothing"));
    EXPECT_TRUE(Has(problems, "L.json: cats[1]: sits on nothing"));
}

TEST_F(Composition, CountsCopiesOfOneLookInTheStartViewOnly) {
    // Four untinted crates in view, a tinted one and one outside the view are other looks.
    for (float x : {-6.0f, -3.0f, 0.0f, 3.0f}) level.art.push_back(Crate({x, -4}, "near"));
    level.art.push_back(Crate({6, -4}, "near"));
    level.art.back().tint = {1, 0.9f, 0.8f, 1};
    level.art.push_back(Crate({9.5f, 17}, "far"));
    level.art.push_back(Crate({9.5f, -17}, "far"));
    auto m = LevelComposition::Measure(level);
    EXPECT_EQ(m.maxCopies, 4);
    EXPECT_EQ(m.mostCopied, "t/crate");
    EXPECT_TRUE(Has(Problems(false), "L.json: 4 copies of 't/crate' in the start view; at most 3"));
    level.art.erase(level.art.begin());
    EXPECT_EQ(LevelComposition::Measure(level).maxCopies, 3);
}

TEST_F(Composition, SharesOfPerchKindsAndPoses) {
    struct Case {
        std::vector<std::pair<const char*, int>> cats;  // pose, perch
        std::vector<std::string> problems;
    } cases[] = {
        // Four cats: one per perch kind and pose at most (a quarter), two per pose (40% rounds down).
        {{{"sitting", 0}, {"curled", 1}},
         {"L.json: 50% of the cats sit on 'field'", "L.json: 50% of the cats sit on 'lid'"}},
        {{{"sitting", 0}, {"sitting", 0}, {"sitting", 0}, {"curled", 1}},
         {"L.json: 75% of the cats sit on 'field'", "L.json: 75% of the cats are 'sitting'"}},
    };
    for (const auto& c : cases) {
        level.points.clear();
        for (std::size_t i = 0; i < c.cats.size(); ++i) {
            const auto& [pose, perch] = c.cats[i];
            level.points.push_back(
                Cat(perch == 1 ? glm::vec2(3, 1.4f) : glm::vec2(-8 + 3.0f * i, 0), pose, perch));
        }
        const auto problems = Problems(false);
        SCOPED_TRACE(::testing::PrintToString(problems));
        for (const auto& p : c.problems) EXPECT_TRUE(Has(problems, p)) << p;
    }
    // Eight cats over five kinds and four poses: within both limits.
    level.supports = {{-10, 10, -18, 36, "field", -1},
                      {-10, 10, -18, 36, "path", -1},
                      {-10, 10, -18, 36, "yard", -1},
                      {-10, 10, -18, 36, "lawn", -1},
                      {-10, 10, -18, 36, "meadow", -1}};
    const char* poses[] = {"sitting", "curled", "draped", "peeking"};
    level.points.clear();
    for (int i = 0; i < 8; ++i) level.points.push_back(Cat({-8 + 2.0f * i, 0}, poses[i % 4], i % 5));
    EXPECT_TRUE(Problems(false).empty()) << ::testing::PrintToString(Problems(false));
}

TEST_F(Composition, DecoysFromTheSecondLevelOn) {
    level.points.clear();
    for (int i = 0; i < 20; ++i)
        level.points.push_back(Cat({-9 + 0.9f * i, 0}, i % 3 ? "curled" : "sitting", 0));
    for (int i = 0; i < 3; ++i) {
        level.art.push_back(Crate({-8 + 5.0f * i, -10}, "near"));
        level.art.back().decoy = true;
    }
    // 15% of 20 cats is 3, but not all three above are enough once the level has more cats.
    EXPECT_FALSE(Has(Problems(true), "L.json: 3 decoys"));
    level.points.push_back(Cat({9, 5}, "curled", 0));
    EXPECT_TRUE(Has(Problems(true), "L.json: 3 decoys; at least 4"));
    EXPECT_FALSE(Has(Problems(false), "L.json: 3 decoys"));
}

TEST_F(Composition, EachPlaneMustShowInTheStartView) {
    // The start view is y -16 to 16. The near plane over its bottom ten units, the mid plane up
    // to 12, the far plane in a strip of one unit at 14.
    level.art = {Crate({0, -16}, "near", 0, {18, 10}), Crate({0, -6}, "mid", 0, {18, 18}),
                 Crate({0, 14}, "far", 0, {18, 1})};
    auto m = LevelComposition::Measure(level);
    EXPECT_NEAR(m.planeShares["near"], 10.0f / 32, 0.04f);
    EXPECT_NEAR(m.planeShares["mid"], 18.0f / 32, 0.04f);
    EXPECT_NEAR(m.planeShares["far"], 1.0f / 32, 0.03f);
    EXPECT_TRUE(Has(Problems(false), "L.json: the far plane shows in "));
    // Drawn from 10 up past the view's top, it shows from 12 (the mid plane is nearer below that).
    level.art[2].position = {0, 10};
    level.art[2].scale = {18, 8};
    m = LevelComposition::Measure(level);
    EXPECT_NEAR(m.planeShares["far"], 4.0f / 32, 0.03f);
    EXPECT_FALSE(Has(Problems(false), "L.json: the far plane"));
}

}  // namespace
}  // namespace catnook::app::test
