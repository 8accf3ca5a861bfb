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

}  // namespace
}  // namespace catnook::app
