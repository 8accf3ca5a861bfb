// The best play of each level: what wins store, what the win screen says, how a damaged record
// reads and how two saves' bests merge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/json/JsonObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/SaveLoadSystem/SaveMerge.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using engine::PlayerPrefs;
using testing::GameHarness;
using LevelBest = LevelBestManager::LevelBest;

std::string Bests(std::vector<LevelBest> levels) {
    return engine::json::ToJson(LevelBestManager::SaveData{std::move(levels)});
}

// Plays the fixture level: `misses` taps on empty ground, `wait` seconds, then every cat.
void PlayAndWin(GameHarness& game, int misses, double wait) {
    ASSERT_TRUE(game.RunUntilLevelStarted());
    for (int i = 0; i < misses; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.RunSeconds(wait);
    for (auto* point : game.InScene<FindManager>()->allFindPoints) game.Tap(game.ScreenPointOf(*point));
}

// A slow first win sets the best; a faster clean one beats it and is shown as new; a slower one
// keeps the best and the fewest misses, and is not.
TEST(LevelBest, WinsKeepTheFastestTimeFewestMissesAndANoMissWin) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    struct Play {
        int misses;
        double wait;
        bool newBest;
        int fewestMisses;
        bool wonWithoutMiss;
    } plays[] = {{2, 20, true, 2, false}, {0, 3, true, 0, true}, {1, 30, false, 0, true}};
    float best = 0;
    for (const Play& play : plays) {
        SCOPED_TRACE(play.wait);
        PlayAndWin(game, play.misses, play.wait);
        auto* win = game.InScene<GameplayLevelCanvas>()->WinUI();
        ASSERT_TRUE(win->IsShown());
        const auto* record = game.Project<LevelBestManager>()->Find("Level01");
        ASSERT_NE(record, nullptr);
        if (play.newBest) {
            EXPECT_GE(record->bestTime, play.wait);
            EXPECT_LT(record->bestTime, play.wait + 3);
            best = record->bestTime;
        }
        EXPECT_FLOAT_EQ(record->bestTime, best);
        EXPECT_EQ(record->fewestMisses, play.fewestMisses);
        EXPECT_EQ(record->wonWithoutMiss, play.wonWithoutMiss);
        EXPECT_EQ(win->newBestText->gameObject().activeSelf(), play.newBest);
        EXPECT_NE(win->timeText->text.find(" \u2014 best " + LevelBestManager::FormatTime(best)),
                  std::string::npos)
            << win->timeText->text;
        // Stored with the win, before the screen goes.
        EXPECT_EQ(PlayerPrefs::GetString(LevelBestManager::kSaveKey),
                  engine::json::ToJson(game.Project<LevelBestManager>()->saveData));
        ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
        game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::FirstLevel},
                                                     engine::LoadSceneMode::Single);
    }
}

TEST(LevelBest, TimesShowAsMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{151.9f, "2:31"}, {5, "0:05"}, {0, "0:00"}, {-3, "0:00"}, {3600, "60:00"}};
    for (const auto& c : cases) EXPECT_EQ(LevelBestManager::FormatTime(c.seconds), c.shown) << c.seconds;
}

// Damage is logged and read as no best, entry by entry; the stored text stays until the next win.
TEST(LevelBest, DamagedRecordStartsEmptyAndKeepsItsText) {
    const struct {
        const char* text;
        std::size_t kept;
    } cases[] = {
        {"{not json", 0},
        {R"({"levels":"many"})", 0},
        {R"({"levels":[{"levelId":"Level01","bestTime":-4},{"levelId":"Level02","bestTime":40}]})", 1},
        {R"({"levels":[{"levelId":"","bestTime":4}]})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        GameHarness game({.startSdk = false, .prefs = {{LevelBestManager::kSaveKey, c.text}}});
        game.Step();
        EXPECT_EQ(game.Project<LevelBestManager>()->saveData.levels.size(), c.kept);
        EXPECT_EQ(game.prefs().GetString(LevelBestManager::kSaveKey), c.text);
    }
}

// Either save's gains survive a transfer, level by level, in both directions.
TEST(LevelBest, MergeKeepsTheBetterOfBothPerLevel) {
    const std::string device = Bests({{"Level01", 90, 2, false}, {"Level02", 50, 0, true}});
    const std::string brought = Bests({{"Level01", 70, 3, true}, {"Level03", 40, 1, false}});
    const std::string merged =
        Bests({{"Level01", 70, 2, true}, {"Level02", 50, 0, true}, {"Level03", 40, 1, false}});
    const struct { std::string mine, theirs; } cases[] = {{device, brought}, {brought, device}};
    for (const auto& c : cases) {
        const auto result = SaveMerge::Merge({{LevelBestManager::kSaveKey, c.mine}},
                                             {{LevelBestManager::kSaveKey, c.theirs}});
        ASSERT_EQ(result.merged.size(), 1u);
        const auto back = [&] {
            LevelBestManager::SaveData data;
            engine::json::FromJsonOverwrite(std::get<std::string>(result.merged[0].value), data);
            std::sort(data.levels.begin(), data.levels.end(),
                      [](const LevelBest& a, const LevelBest& b) { return a.levelId < b.levelId; });
            return engine::json::ToJson(data);
        }();
        EXPECT_EQ(back, merged);
    }
    EXPECT_TRUE(
        SaveMerge::Merge({{LevelBestManager::kSaveKey, device}}, {{LevelBestManager::kSaveKey, device}})
            .writes.empty());
}

}  // namespace
}  // namespace catnook
