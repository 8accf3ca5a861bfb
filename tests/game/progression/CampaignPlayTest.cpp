// The player's place, collection and hint schedule as real play moves them: only a won campaign
// level does, and the menu after it is told of the hints earned.

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using engine::PlayerPrefs;
using testing::GameHarness;

// One game runs through three attempts at the same two-point level: one failed by missing, one
// left through home, one won. The stored records and the menu's loading context are read after the
// second and again after the win, so anything written too early would show. The attempts build on
// each other and must keep this order.
TEST(CampaignPlay, OnlyAWonLevelMovesTheCampaignGrantsTheAnimalAndEarnsHints) {
    auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}});
    auto content = GameContent::BuiltIn();  // one setting of one level
    // Both curves are flat, so wherever they are evaluated the target step is 1 level and the
    // reward is 3 hints, which makes the single win enough to earn them.
    content.hints->hintTargetLevelCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    content.hints->hintRewardCurve = engine::AnimationCurve::Linear(0, 3, 1, 3);
    options.content = content;
    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    // The FindManager is looked up on each tap because every scene load replaces it.
    auto tap = [&](int i) {
        game.Tap(
            game.ScreenPointOf(*game.InScene<FindManager>()->allFindPoints[static_cast<std::size_t>(i)]));
    };

    // Five misses are enough to bring up the fail screen, whose button starts the level again.
    for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    ASSERT_TRUE(game.InScene<GameplayLevelCanvas>()->FailUI()->tryAgainButton->Click());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    tap(0);
    game.Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    // The keys must be absent altogether, not merely hold starting values.
    EXPECT_FALSE(PlayerPrefs::HasKey(ProggressionManager::kSaveKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(CollectablesManager::kSaveKey));
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->hintRewardCount, 0);

    game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::FirstLevel},
                                                 engine::LoadSceneMode::Single);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    // This tap alone wins, so the point found before going home still counts on return.
    tap(1);
    // Read before the menu, whose return flow hands the offer to the player.
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->hintRewardCount, 3);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->loadFrom, MenuLoadFromType::WinLevel);
    // The only setting is finished, so its index moves from 0 to 1, one past the last; readers of
    // this record must cope with that.
    EXPECT_EQ(PlayerPrefs::GetString(ProggressionManager::kSaveKey),
              R"({"currentSettingIndex":1,"currentLevelIndex":0,"currentSumLevelIndex":1})");
    EXPECT_EQ(PlayerPrefs::GetString(CollectablesManager::kSaveKey),
              R"({"ownedCollectables":["meadow-cat"]})");
    // The first target, 1, is met and moves on by the curve's 1.
    EXPECT_EQ(game.Project<HintGlobalData>()->targetCompletedLevelsToGetHint(), 2);
}

}  // namespace
}  // namespace catnook
