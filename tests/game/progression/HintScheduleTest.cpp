// The hint stock across runs and the schedule on which hints are earned: curves read at the
// completed-level count and truncated, the first-run stock, rewards announced to the menu.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "tests/game/progression/CampaignFixture.h"

namespace catnook {
namespace {

using engine::AnimationCurve;
using testing::GameHarness;

std::string Stored() {
    return engine::PlayerPrefs::GetString(HintGlobalData::kSaveKey, "");
}

AnimationCurve Constant(float value) {
    return AnimationCurve::Linear(0, value, 1, value);
}

TEST(HintRewardData, CurvesAreReadAtTheCountAndTruncatedTowardZero) {
    struct Case {
        AnimationCurve curve;
        int count;
        int expected;
    } cases[] = {
        {AnimationCurve::Linear(0, 5, 10, 0), 0, 5},
        {AnimationCurve::Linear(0, 5, 10, 0), 3, 3},   // 3.5
        {AnimationCurve::Linear(0, 5, 10, 0), 25, 0},  // past the last key
        {Constant(-1.7f), 4, -1},
        {Constant(1e12f), 0, INT_MAX},  // a broken curve saturates
        {Constant(-1e12f), 0, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << " expected " << c.expected);
        HintRewardData data;
        data.hintTargetLevelCurve = c.curve;
        data.hintRewardCurve = c.curve;
        EXPECT_EQ(data.GetTargetHint(c.count), c.expected);
        EXPECT_EQ(data.GetRewardAt(c.count), c.expected);
    }
}

// Without a hint record the player gets the starting stock and a first target counted from the
// levels already won (a player who updates into hints keeps their place).
TEST(HintGlobalData, FirstRunGivesTheStartingStockAndTheFirstTarget) {
    struct Case {
        const char* progression;
        int startHintCount;
        float target;
        const char* stored;
    } cases[] = {
        {"", 5, 5,
         R"({"currentHintCount":5,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":5,)"
         R"("pendingHintReward":0})"},
        {R"({"currentSumLevelIndex":7})", 2, 3,
         R"({"currentHintCount":2,"startCompletedLevelsToGetHint":7,"targetCompletedLevelsToGetHint":10,)"
         R"("pendingHintReward":0})"},
        {"", 0, 4.9f,
         R"({"currentHintCount":0,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":4,)"
         R"("pendingHintReward":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto content = fixtures::TwoByTwoCampaign();
        content.startHintCount = c.startHintCount;
        content.hints->hintTargetLevelCurve = Constant(c.target);
        std::vector<std::pair<std::string, std::string>> prefs;
        if (*c.progression) prefs.emplace_back(ProggressionManager::kSaveKey, c.progression);
        GameHarness game(fixtures::WithContent(content, prefs));
        game.Step();
        EXPECT_EQ(Stored(), c.stored);
    }
}

TEST(HintGlobalData, AStoredRecordIsKeptEvenWhenItsStockIsEmpty) {
    const char* stored =
        R"({"currentHintCount":0,"startCompletedLevelsToGetHint":5,"targetCompletedLevelsToGetHint":10})";
    GameHarness game(
        fixtures::WithContent(fixtures::TwoByTwoCampaign(), {{HintGlobalData::kSaveKey, stored}}));
    game.Step();
    EXPECT_EQ(game.Project<HintGlobalData>()->currentHintCount(), 0);
    EXPECT_EQ(Stored(), stored);
}

// Each row is one more win. The target curve grows with the count (count + 2 levels), so a target
// read at the wrong count shows; the reward curve is count + 1 hints.
TEST(HintGlobalData, RewardsFallDueExactlyAtTheTargetCount) {
    struct Win {
        int announced;  // hints offered to the menu by this win, 0 for none
        int start, target;
    } wins[] = {
        {0, 0, 2}, {3, 2, 6}, {0, 2, 6}, {0, 2, 6}, {0, 2, 6}, {7, 6, 14}, {0, 6, 14},
    };
    auto content = fixtures::TwoByTwoCampaign();
    content.hints->hintTargetLevelCurve = AnimationCurve::Linear(0, 2.5f, 100, 102.5f);
    content.hints->hintRewardCurve = AnimationCurve::Linear(0, 1.5f, 100, 101.5f);
    GameHarness game(fixtures::WithContent(content));
    game.Step();
    auto& hints = *game.Project<HintGlobalData>();
    auto& progression = *game.Project<ProggressionManager>();
    auto& context = *game.Project<MainMenuLoadingContext>();
    EXPECT_EQ(hints.targetCompletedLevelsToGetHint(), 2);
    EXPECT_EQ(hints.HintRewardCount(), 3);
    for (std::size_t i = 0; i < std::size(wins); ++i) {
        SCOPED_TRACE(i + 1);
        hints.ClaimHintReward(0);  // the menu took the last offer
        context.hintRewardCount = 0;
        progression.AddProggress();
        EXPECT_EQ(context.hintRewardCount, wins[i].announced);
        EXPECT_EQ(hints.pendingHintReward(), wins[i].announced) << "stored with the win";
        EXPECT_EQ(hints.startCompletedLevelsToGetHint(), wins[i].start);
        EXPECT_EQ(hints.targetCompletedLevelsToGetHint(), wins[i].target);
        EXPECT_EQ(hints.currentHintCount(), 5);  // earning offers hints; the menu adds them
    }
    EXPECT_EQ(
        Stored(),
        R"({"currentHintCount":5,"startCompletedLevelsToGetHint":6,"targetCompletedLevelsToGetHint":14,)"
        R"("pendingHintReward":0})");
}

// A 0 in the schedule at count n makes n the next target, which the count has just passed.
TEST(HintGlobalData, AZeroInTheScheduleEndsTheRewards) {
    auto content = fixtures::TwoByTwoCampaign();
    content.hints->hintTargetLevelCurve = AnimationCurve::Linear(0, 2, 2, 0);
    GameHarness game(fixtures::WithContent(content));
    game.Step();
    auto& hints = *game.Project<HintGlobalData>();
    auto& progression = *game.Project<ProggressionManager>();
    auto& context = *game.Project<MainMenuLoadingContext>();
    std::vector<int> announced;
    for (int win = 1; win <= 8; ++win) {
        hints.ClaimHintReward(0);
        context.hintRewardCount = 0;
        progression.AddProggress();
        announced.push_back(context.hintRewardCount);
    }
    EXPECT_EQ(announced, (std::vector<int>{0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(hints.targetCompletedLevelsToGetHint(), 2);
}

}  // namespace
}  // namespace catnook
