// The heads-up counters follow the level's state.

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

TEST(Hud, LivesAndFoundCatsAreShownAsTheyChange) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& lives = *game.InScene<LifeUI>()->lifeText;
    auto& goal = *game.InScene<GoalUI>()->counterText;
    EXPECT_EQ(lives.text, "5");
    EXPECT_EQ(goal.text, "<color=#BC7B24>0</color><color=#8C520B>/2</color>");

    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.Tap(game.ScreenPointOf(*game.InScene<FindManager>()->allFindPoints[0]));
    EXPECT_EQ(lives.text, "4");
    EXPECT_EQ(goal.text, "<color=#BC7B24>1</color><color=#8C520B>/2</color>");
}

TEST(Hud, AnUnusableCounterFormatFallsBackToPlainNumbers) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& goalUI = *game.InScene<GoalUI>();
    goalUI.counterTextFormat = "{0}/{2}";
    goalUI.UpdateCount();
    EXPECT_EQ(goalUI.counterText->text, "0/2");
}

}  // namespace
}  // namespace catnook
