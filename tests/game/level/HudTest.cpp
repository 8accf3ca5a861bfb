// The heads-up counters follow the level's state.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/UI/GameplayLevelUI/GoalUI.h"
#include "game/UI/GameplayLevelUI/LifeUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Checks the lives and goal counters by reading the text of their labels, markup included. One
// test lets real taps change the level and expects the labels to follow; another swaps in a format
// that cannot be filled and refreshes the counter by hand. The last one computes the contrast
// between each colour named in the goal format and the card behind it, so a change to either
// colour can fail it.
TEST(Hud, LivesAndFoundCatsAreShownAsTheyChange) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& lives = *game.InScene<LifeUI>()->lifeText;
    auto& goal = *game.InScene<GoalUI>()->counterText;
    EXPECT_EQ(lives.text, "5");
    EXPECT_EQ(goal.text, "<color=#9E5A0C>0</color><color=#5C3A1E>/2</color>");

    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.Tap(game.ScreenPointOf(*game.InScene<FindManager>()->allFindPoints[0]));
    EXPECT_EQ(lives.text, "4");
    EXPECT_EQ(goal.text, "<color=#9E5A0C>1</color><color=#5C3A1E>/2</color>");
}

TEST(Hud, AnUnusableCounterFormatFallsBackToPlainNumbers) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& goalUI = *game.InScene<GoalUI>();
    // The format asks for argument 2, which the counter does not supply. No event follows a
    // changed format, hence the direct update.
    goalUI.counterTextFormat = "{0}/{2}";
    goalUI.UpdateCount();
    EXPECT_EQ(goalUI.counterText->text, "0/2");
}

// Relative luminance of an sRGB colour, 0..1 channels.
double Luminance(double r, double g, double b) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it. The weights
    // below apply to linear light.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

TEST(Hud, BothColoursOfTheGoalCounterReadOnItsCard) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& goalUI = *game.InScene<GoalUI>();
    const auto* card = goalUI.content->GetComponent<engine::Image>();
    ASSERT_NE(card, nullptr);
    const double cardLight = Luminance(card->color.r, card->color.g, card->color.b);

    const std::regex colour("<color=#([0-9A-Fa-f]{6})>");
    int colours = 0;
    for (std::sregex_iterator it(goalUI.counterTextFormat.begin(), goalUI.counterTextFormat.end(), colour),
         end;
         it != end; ++it, ++colours) {
        // Group 1 is the six hex digits without the tag. For 9E5A0C the shifts give 158, 90 and
        // 12, each then divided by 255.
        const unsigned rgb = std::stoul((*it)[1].str(), nullptr, 16);
        const double text =
            Luminance(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
        // The lighter of the two goes on top, so the ratio is at least 1 whichever is darker. 4.5
        // is the WCAG minimum for normal text.
        const double contrast = (std::max(text, cardLight) + 0.05) / (std::min(text, cardLight) + 0.05);
        EXPECT_GE(contrast, 4.5) << (*it)[1];
    }
    // Without this, a format with no colour tags would skip the loop and pass unchecked.
    EXPECT_EQ(colours, 2);
}

}  // namespace
}  // namespace catnook
