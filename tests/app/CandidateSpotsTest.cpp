// The shipped levels' candidate spots: every campaign level has its two to three times as many as
// cats, and draws of many seeds keep the level's rules; the content check names a broken
// candidate as one, not as a cat.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ContentFindability.h"
#include "app/LevelFindability.h"
#include "game/Scenes/ContentFolder.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"

namespace catnook::app {
namespace {

TEST(CandidateSpots, EveryCampaignLevelsDrawsKeepItsRules) {
    const auto loaded = ContentFolder::Load(CATNOOK_CONTENT_DIR);
    ASSERT_TRUE(loaded.problems.empty()) << ::testing::PrintToString(loaded.problems);
    ASSERT_EQ(loaded.content.levels.size(), 48u);
    for (const LevelLayout& level : loaded.content.levels) {
        SCOPED_TRACE(level.id);
        EXPECT_GE(level.candidates.size(), 2 * level.points.size());
        EXPECT_LE(level.candidates.size(), 3 * level.points.size());
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            const LevelLayout drawn = ReplayDraw::Drawn(level, seed * 7919);
            ASSERT_EQ(drawn.points.size(), level.points.size());
            for (std::size_t i = 0; i < drawn.points.size(); ++i) {
                const auto& a = drawn.points[i];
                EXPECT_TRUE(LevelFindability::Tappable(drawn, a)) << a.spotId;
                for (std::size_t j = i + 1; j < drawn.points.size(); ++j) {
                    const auto& b = drawn.points[j];
                    const glm::vec2 d = a.position - b.position;
                    EXPECT_GE(d.x * d.x + d.y * d.y, (a.radius + b.radius) * (a.radius + b.radius))
                        << a.spotId << " " << b.spotId;
                }
            }
        }
    }
}

TEST(CandidateSpots, ProblemsNameTheCandidate) {
    CatFindability hidden;
    hidden.visible = 0.5f;
    hidden.tappable = false;
    const std::vector<ContentFindability::Level> levels{{"Level09", 1, {hidden}, false},
                                                        {"Level09", 1, {hidden, hidden}, true}};
    const auto problems = ContentFindability::Problems(levels);
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0].rfind("levels/Level09.json: cats[0]: its hit circle", 0), 0u) << problems[0];
    EXPECT_EQ(problems[2].rfind("levels/Level09.json: candidates[1]: its hit circle", 0), 0u) << problems[2];
}

// The difficulty rises through each campaign setting: its last level shows its cats less than its
// first by a few points, on the mean; the levels outside the campaign and the candidates are left
// out of it.
TEST(CandidateSpots, EachSettingsLastLevelShowsItsCatsLessThanItsFirst) {
    auto shows = [](float visible) {
        CatFindability cat;
        cat.visible = visible;
        cat.contrast = 3;
        cat.startPixels = cat.closestPixels = 100;
        return std::vector<CatFindability>{cat, cat};
    };
    struct Case {
        const char* what;
        float first, last;
        bool refused;
    } cases[] = {{"rising", 0.6f, 0.5f, false},
                 {"flat", 0.55f, 0.55f, true},
                 {"a point", 0.55f, 0.54f, true},
                 {"falling", 0.5f, 0.6f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ContentFindability::Level> levels{{"Level09", 1, shows(c.first), false},
                                                            {"Level10", 1, shows(0.3f), false},
                                                            {"Level10", 1, shows(0.9f), true},
                                                            {"Level11", 1, shows(c.last), false},
                                                            {"Daily1", -1, shows(0.95f), false}};
        std::vector<std::string> rises;
        for (const auto& p : ContentFindability::Problems(levels))
            if (p.find("must show at least") != std::string::npos) rises.push_back(p);
        ASSERT_EQ(rises.size(), c.refused ? 1u : 0u) << ::testing::PrintToString(rises);
        if (c.refused) EXPECT_EQ(rises[0].rfind("levels/Level11.json: its cats show", 0), 0u) << rises[0];
    }
}

}  // namespace
}  // namespace catnook::app
