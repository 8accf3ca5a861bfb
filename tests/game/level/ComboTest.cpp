// Quick successive finds build a combo that lapses after a quiet spell or at a miss.

#include <gtest/gtest.h>

#include <vector>

#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Checks the combo counter by recording its value at each change event, so both the values and the
// number of events are compared. Finds and misses come from real taps, and time is run between
// them to cross the five-second lifetime. The layout holds five cats, so the four finds of the
// longest test leave one over and the level is not won midway.
auto FourCats() {
    return fixtures::Level({{{-6, 6}, 1}, {{6, 6}, 1}, {{-6, -6}, 1}, {{6, -6}, 1}, {{0, 12}, 1}});
}

TEST(Combo, FindsWithinTheLifetimeCountUpAndLapseAfterIt) {
    GameHarness game(FourCats());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& combo = *game.InScene<ComboManager>();
    std::vector<int> seen;
    auto sub = combo.OnComboChanged.Subscribe([&] { seen.push_back(combo.CurrentCombo()); });
    for (int i = 0; i < 3; ++i) {
        game.Tap(game.ScreenPointOf(*find.allFindPoints[i]));
        // Each gap of 4 s is inside the lifetime, though the three finds together span more than 5
        // s: every find starts the wait again.
        game.RunSeconds(4);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    game.RunSeconds(1.1);  // 5 s after the third find
    EXPECT_EQ(combo.CurrentCombo(), 0);
    game.RunSeconds(0.9);
    game.Tap(game.ScreenPointOf(*find.allFindPoints[3]));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST(Combo, AMissResetsAtOnceAndTheOldWaitStillEnds) {
    GameHarness game(FourCats());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& find = *game.InScene<FindManager>();
    auto& combo = *game.InScene<ComboManager>();
    std::vector<int> seen;
    auto sub = combo.OnComboChanged.Subscribe([&] { seen.push_back(combo.CurrentCombo()); });
    game.Tap(game.ScreenPointOf(*find.allFindPoints[0]));
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // The wait begun by the find is not cancelled by the miss. It ends after 5 s and raises a
    // second change to 0.
    game.RunSeconds(5.1);
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0}));
}

TEST(Combo, OneTapOnTwoOverlappingCatsCountsTwo) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{0.3f, 0}, 1}, {{8, 8}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    // The tap is 0.15 from both centres, well within their radius of 1.
    game.Tap(game.ScreenPointOf(glm::vec3{0.15f, 0, 0}));
    EXPECT_EQ(game.InScene<ComboManager>()->CurrentCombo(), 2);
}

}  // namespace
}  // namespace catnook
