// Replays with the cats in new spots: the seeded draw, the level file's candidate rules, and a
// won level replayed to a win that moves nothing but its best time.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/json/JsonObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/LevelFile.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplayProgress.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using engine::PlayerPrefs;
using testing::GameHarness;

// Two cats, and six spots for them well apart, each but the first two with a cover.
LevelLayout WithCandidates() {
    LevelLayout layout;
    layout.points = {{{0, 0}, 1}, {{5, 5}, 1}};
    layout.points[0].spotId = "own0";
    layout.points[1].spotId = "own1";
    for (int i = 0; i < 6; ++i) {
        SpotLayout spot;
        // Each step goes 4 to the right and flips y between -6 and -3: i = 0 lands on (-10, -6), i
        // = 3 on (2, -3). None of the six falls on the cats' own places, (0, 0) and (5, 5), so a
        // position tells a drawn spot from an own one.
        spot.cat.position = {-10.0f + 4.0f * i, -6.0f + (i % 2) * 3.0f};
        // The first two share their names with the cats' own spots. A test that compares names
        // needs a seed that draws other candidates, as 1234 does with 3 and 2.
        spot.cat.spotId = i < 2 ? "own" + std::to_string(i) : "spot" + std::to_string(i);
        if (i >= 2) spot.cover = ArtLayout{"meadow/bush", spot.cat.position};
        layout.candidates.push_back(spot);
    }
    return layout;
}

TEST(ReplayDraw, TheSameSeedDrawsTheSameSpotsAndOthersDrawOthers) {
    const LevelLayout level = WithCandidates();
    // Draws are kept as ordered vectors, so {2, 3} and {3, 2} count as two. Two spots out of six
    // allow 6 * 5 = 30 of them, and 40 seeds have to reach more than 10.
    std::set<std::vector<std::size_t>> draws;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const auto picked = ReplayDraw::Pick(6, 2, seed);
        EXPECT_EQ(picked, ReplayDraw::Pick(6, 2, seed));
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0], picked[1]);
        draws.insert(picked);
    }
    EXPECT_GT(draws.size(), 10u) << "seeds spread over the spots";
    // Pinned: a draw played again on another build or machine must find the same spots.
    EXPECT_EQ(ReplayDraw::Pick(6, 2, 1234), (std::vector<std::size_t>{3, 2}));
    EXPECT_EQ(ReplayDraw::Pick(3, 5, 9).size(), 3u) << "never more than there are";
}

TEST(ReplayDraw, DrawnSpotsBringTheirPerchesAndSeedZeroKeepsTheLevel) {
    const LevelLayout level = WithCandidates();
    const LevelLayout own = ReplayDraw::Drawn(level, 0);
    EXPECT_EQ(own.points.size(), 2u);
    // The second cat stands at its own place and not at (-6, -3), where the candidate of the same
    // name is, so seed 0 took nothing from the candidates.
    EXPECT_EQ(own.points[1].position, glm::vec2(5, 5));
    EXPECT_TRUE(own.art.empty());
    for (std::uint32_t seed : {3u, 77u, 1234u}) {
        const LevelLayout drawn = ReplayDraw::Drawn(level, seed);
        ASSERT_EQ(drawn.points.size(), 2u);
        // The level has no art of its own, so the art of a drawn level is exactly the covers that
        // came along. Seed 1234 picks spots 3 and 2 and must add two items; a pick of spot 0 or 1
        // adds none.
        std::size_t covers = 0;
        for (std::size_t index : ReplayDraw::Pick(6, 2, seed)) {
            const auto& spot = level.candidates[index];
            EXPECT_TRUE(std::any_of(drawn.points.begin(), drawn.points.end(),
                                    [&](const FindPointLayout& p) { return p.spotId == spot.cat.spotId; }));
            covers += spot.cover ? 1 : 0;
        }
        EXPECT_EQ(drawn.art.size(), covers);
    }
}

// A draw of any seed keeps the level's rules only when its candidates keep them together.
TEST(LevelFile, CandidatesAreCheckedAsASet) {
    // The text stops inside the candidates array: each case adds its spots, and the closing
    // brackets come with the Parse call. There is one cat, so two candidates are the fewest that
    // pass.
    const std::string head = R"({"id": "L", "bounds": {"x": -10, "y": -10, "width": 20, "height": 20},
        "cats": [{"position": [0, 0], "radius": 1, "size": 2}], "candidates": [)";
    // Extra fields go in through more, which has to bring its own leading comma because it is
    // pasted straight after the size. The doubled braces are how fmt prints a single one.
    auto spot = [](const char* id, int x, const std::string& more = "") {
        return fmt::format(R"({{"id": "{}", "position": [{}, 0], "radius": 1, "size": 2{}}})", id, x, more);
    };
    // Spots at x = -6 and x = 6 are 12 apart and clear of each other; those at -6 and -5 are 1
    // apart with radius 1 each, so they overlap.
    const struct {
        std::string spots;
        std::string problem;  // empty: reads
    } cases[] = {
        {spot("a", -6) + "," + spot("b", 6, R"(, "cover": {"id": "meadow/bush", "position": [6, -1]})"), ""},
        {spot("a", -6) + "," + spot("b", -5), "L.json: candidates[1]: overlaps candidates[0]"},
        {spot("a", -6) + "," + spot("a", 6),
         "L.json: candidates[1].id: must be a name no other candidate has"},
        {spot("a", -6), "L.json: candidates: 1 spots for 1 cats: a draw needs at least twice as many"},
        {spot("a", -6) + "," + spot("b", 6, R"(, "cover": {"id": "../x"})"),
         "L.json: candidates[1].cover.id: expected \"<setting>/<name>\" of letters, digits, '-' and '_', "
         "found "
         "'../x'"},
        {spot("a", -6) + "," + spot("b", 6, R"(, "hat": 1)"), "L.json: candidates[1].hat: unknown field"},
        // The perch is an index into the level's supports (it has none), the cover an art item.
        {spot("a", -6) + "," + spot("b", 6, R"(, "perch": 0)"), "L.json: candidates[1].perch: no support 0"},
        {spot("a", -6) + "," + spot("b", 6, R"(, "perch": {"id": "meadow/bush"})"),
         "L.json: candidates[1].perch: expected a whole number, found an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spots);
        const auto result = LevelFile::Parse(head + c.spots + "]}", "L.json");
        if (c.problem.empty()) {
            ASSERT_TRUE(result.layout) << ::testing::PrintToString(result.problems);
            ASSERT_EQ(result.layout->candidates.size(), 2u);
            EXPECT_EQ(result.layout->candidates[1].cat.spotId, "b");
            ASSERT_TRUE(result.layout->candidates[1].cover);
            EXPECT_EQ(result.layout->candidates[1].cover->id, "meadow/bush");
            // The cat in head carries no id, so this name was supplied on reading, in the same
            // form WithCandidates writes by hand.
            EXPECT_EQ(result.layout->points[0].spotId, "own0");
        } else {
            EXPECT_FALSE(result.layout);
            EXPECT_NE(std::find(result.problems.begin(), result.problems.end(), c.problem),
                      result.problems.end())
                << ::testing::PrintToString(result.problems);
        }
    }
}

class ReplayPlay : public ::testing::Test {
protected:
    ReplayPlay() {
        // The layout is swapped before the harness is built from the options, which is why game is
        // an optional filled in here and not a plain member.
        auto options = fixtures::Level({});
        options.firstLevel = WithCandidates();
        game.emplace(options);
    }

    void StartReplay(std::optional<std::uint32_t> seed) {
        // The session has to hold the level and the seed before the scene is loaded, as the level
        // takes its spots from them. An empty seed means the level's own spots.
        game->Project<ReplaySession>()->Begin("Level01", seed);
        game->Project<LocalSceneManager>()->LoadScene(SceneData{ReplayDraw::SceneName("Level01")},
                                                      engine::LoadSceneMode::Single);
        ASSERT_TRUE(game->RunUntilLevelStarted());
    }
    std::vector<std::string> Spots() {
        std::vector<std::string> spots;
        for (auto* point : game->InScene<FindManager>()->allFindPoints) spots.push_back(point->spotId);
        return spots;
    }
    void Tap(const FindPoint& point) { game->Tap(game->ScreenPointOf(point)); }

    std::optional<GameHarness> game;
};

// The campaign's first win, then a replay with new spots: half played, left, resumed, won. Only
// the best time moves; the campaign's records stay as the first win left them.
TEST_F(ReplayPlay, ANewSpotsWinMovesOnlyTheBestTime) {
    ASSERT_TRUE(game->RunUntilLevelStarted());
    // These 20 seconds make the first best time long, so that the short replay below can beat it.
    game->RunSeconds(20);
    for (auto* point : game->InScene<FindManager>()->allFindPoints) Tap(*point);
    ASSERT_TRUE(game->RunUntilScene(SceneNames::Menu, 5));
    const auto* best = game->Project<LevelBestManager>()->Find("Level01");
    ASSERT_NE(best, nullptr);
    const float firstBest = best->bestTime;
    const std::vector<std::string> untouched{ProggressionManager::kSaveKey, HintGlobalData::kSaveKey,
                                             CollectablesManager::kSaveKey, FindManager::saveKey,
                                             "AnalyticsSaveData",           "LifeSaves"};
    // Taken after the first win is stored and kept as raw text, so a replay that changed even one
    // field of a record would show.
    std::vector<std::string> before;
    for (const auto& key : untouched) before.push_back(PlayerPrefs::GetString(key));

    StartReplay(1234u);
    const auto drawn = Spots();
    EXPECT_EQ(drawn, (std::vector<std::string>{"spot3", "spot2"}));
    Tap(*game->InScene<FindManager>()->allFindPoints[0]);
    // Three taps on no cat, so that misses made in a replay are covered by the later comparison of
    // the stored records too.
    for (int i = 0; i < 3; ++i) game->Tap(game->ScreenPointOf(fixtures::EmptySpot()));
    game->Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game->RunUntilScene(SceneNames::Menu, 5));
    EXPECT_FALSE(game->Project<ReplaySession>()->Current()) << "the menu ends it";

    // The same draw again: the cat found before is still found, by its spot.
    StartReplay(1234u);
    EXPECT_EQ(Spots(), drawn);
    auto* find = game->InScene<FindManager>();
    // One find with no tap made in this scene: it was read back from what the replay stored before
    // it was left.
    EXPECT_EQ(find->FindedCount(), 1);
    game->RunSeconds(0.5);
    // spot3 was found before the break, so spot2 at index 1 is the last one missing and this tap
    // wins.
    Tap(*find->allFindPoints[1]);
    auto* win = game->InScene<GameplayLevelCanvas>()->WinUI();
    ASSERT_TRUE(win->IsShown());
    EXPECT_EQ(win->seedText->text, "Spots #1234");
    EXPECT_TRUE(win->seedText->gameObject().activeSelf());
    ReplayProgress::SaveData record;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(PlayerPrefs::GetString(ReplayProgress::kSaveKey), record).ok);
    EXPECT_TRUE(record.foundSpots.empty()) << "won: the next replay starts afresh";
    ASSERT_TRUE(game->RunUntilScene(SceneNames::Menu, 5));

    EXPECT_LT(game->Project<LevelBestManager>()->Find("Level01")->bestTime, firstBest)
        << "the resumed replay took less play";
    for (std::size_t i = 0; i < untouched.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString(untouched[i]), before[i]) << untouched[i];
    // Two wins were played, yet the total is 1: the replay's win did not step the campaign on.
    EXPECT_EQ(game->Project<ProggressionManager>()->saveData.currentSumLevelIndex, 1);
}

// Play again keeps the level's own spots, and still leaves the campaign's found record alone.
TEST_F(ReplayPlay, PlayAgainPlaysTheOwnSpotsOnItsOwnRecord) {
    ASSERT_TRUE(game->RunUntilLevelStarted());
    Tap(*game->InScene<FindManager>()->allFindPoints[0]);
    // The campaign is left with own0 found. The replay below has the same two spots, so a shared
    // record would show as a find at its start.
    const std::string campaignFinds = PlayerPrefs::GetString(FindManager::saveKey);
    game->Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game->RunUntilScene(SceneNames::Menu, 5));
    StartReplay(std::nullopt);
    EXPECT_EQ(Spots(), (std::vector<std::string>{"own0", "own1"}));
    EXPECT_EQ(game->InScene<FindManager>()->FindedCount(), 0);
    // The other cat is tapped this time. Tapping own0 again could leave the campaign's text
    // unchanged even if the replay wrote to it.
    Tap(*game->InScene<FindManager>()->allFindPoints[1]);
    EXPECT_EQ(PlayerPrefs::GetString(FindManager::saveKey), campaignFinds);
    // The closing bracket is part of the search, so own1 must be the only spot listed and own0 did
    // not come along from the campaign.
    EXPECT_NE(PlayerPrefs::GetString(ReplayProgress::kSaveKey).find(R"("foundSpots":["own1"])"),
              std::string::npos);
}

}  // namespace
}  // namespace catnook
