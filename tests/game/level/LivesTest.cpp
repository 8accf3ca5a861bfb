// Misses cost lives; the count survives restarts; the first life lost explains itself once.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelHealthLostAnimation.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/Global/Floating/InfoFloatingView.h"
#include "game/UI/Global/Floating/TextFloatingView.h"
#include "game/UI/Global/MaskUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

TEST(Lives, FiveMissesWithFiveLivesFailOnce) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& lives = *game.InScene<LevelLifeManager>();
    // lostAtAllLost starts at -1 to tell "never called" from a real count. Ending at 5 shows that
    // the last life's OnLifeLost comes before OnAllLifeLost; with the order reversed it would be
    // 4.
    int lost = 0, changed = 0, allLost = 0, lostAtAllLost = -1;
    auto a = lives.OnLifeLost.Subscribe([&] { ++lost; });
    auto b = lives.OnLifeChanged.Subscribe([&] { ++changed; });
    auto c = lives.OnAllLifeLost.Subscribe([&] {
        ++allLost;
        lostAtAllLost = lost;
    });
    for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    EXPECT_EQ(lost, 5);
    EXPECT_EQ(changed, 5);
    EXPECT_EQ(allLost, 1);
    EXPECT_EQ(lostAtAllLost, 5);
    // The zero is stored as it stands. It is the next start of a level that turns it into a full
    // count, as the following test shows.
    EXPECT_EQ(game.prefs().GetString("LifeSaves"), R"({"currentLevelLifeCount":0})");
    // Play stops under the fail screen.
    EXPECT_FALSE(game.InScene<FindManager>()->isCanControll);
}

TEST(Lives, StoredCountIsKeptUnlessNothingIsLeft) {
    // A null stored means no record at all. A count above zero is kept, so 3 stays 3, while 0 and
    // -2 both give the full 5 and a level never starts without a life.
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {{nullptr, 5},
                 {R"({"currentLevelLifeCount":3})", 3},
                 {R"({"currentLevelLifeCount":0})", 5},
                 {R"({"currentLevelLifeCount":-2})", 5}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        auto options = fixtures::OneCatLevel();
        if (c.stored) options.prefs.push_back({"LifeSaves", c.stored});
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), c.expected);
        // The corrected count is written back too: a stored -2 reads 5 once the level has started.
        // The doubled braces are how fmt prints a single one.
        EXPECT_EQ(game.prefs().GetString("LifeSaves"),
                  fmt::format(R"({{"currentLevelLifeCount":{}}})", c.expected));
    }
}

TEST(Lives, AWinRefillsWithoutNotifying) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    auto& lives = *game.InScene<LevelLifeManager>();
    // The miss takes the count to 4, so the refill to 5 can be seen. It comes before the
    // subscription, so its own change is not counted.
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    int changed = 0;
    auto sub = lives.OnLifeChanged.Subscribe([&] { ++changed; });
    game.Tap(game.ScreenPointOf(*game.InScene<FindManager>()->allFindPoints[0]));
    EXPECT_EQ(lives.CurrentLife(), 5);
    // A listener to OnLifeChanged is not told of the refill; code that shows the count after a win
    // has to read CurrentLife itself.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(game.prefs().GetString("LifeSaves"), R"({"currentLevelLifeCount":5})");
}

TEST(LifeLostExplanation, FreezesPlayUntilATapAfterAMomentAndNeverComesBack) {
    auto options = fixtures::Level({{{0, 0}, 1}}, /*explanationSeen=*/false);
    // Lives outside the block so that the record outlasts the first game. The block ends that game
    // before the second is built, as a restart would.
    std::string stored;
    {
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto& find = *game.InScene<FindManager>();
        auto& camera = *game.InScene<GameplayLevelCameraController>();
        auto& explanation = *game.InScene<LevelHealthLostAnimation>();
        game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
        EXPECT_FALSE(find.isCanControll);
        EXPECT_FALSE(camera.isCanControll);
        ASSERT_NE(explanation.spawnedInfoView, nullptr);
        EXPECT_EQ(explanation.spawnedInfoView->infoText->text,
                  "Be carefull! You lose life with <b>every</b> cat you fail to find.");
        // The flag is stored when the explanation appears, not when it is closed, so leaving the
        // game halfway still counts as having seen it.
        EXPECT_TRUE(game.prefs().GetString("LostAnimationSaves").find("true") != std::string::npos);
        auto* mask = game.Persistent<MaskUI>().front();
        EXPECT_TRUE(mask->content->activeSelf());

        game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));  // too soon: ignored
        EXPECT_FALSE(find.isCanControll);
        // The first miss took 5 to 4. The early tap neither closes the explanation nor costs a
        // life.
        EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 4);
        game.RunSeconds(0.4);
        ASSERT_NE(explanation.spawnedTextView, nullptr);
        EXPECT_EQ(explanation.spawnedTextView->text->text, "Tap To Continue");
        game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
        EXPECT_TRUE(find.isCanControll);
        EXPECT_TRUE(camera.isCanControll);
        EXPECT_FALSE(mask->IsMasked());                                 // the dimming fades out
        EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 4);  // the closing tap is no miss
        stored = game.prefs().GetString("LostAnimationSaves");
    }
    // The options were built without this key, so the first game's record is the only one the
    // second game gets.
    options.prefs.push_back({"LostAnimationSaves", stored});
    GameHarness again(options);
    ASSERT_TRUE(again.RunUntilLevelStarted());
    again.Tap(again.ScreenPointOf(fixtures::EmptySpot()));
    // A miss that brings up no explanation leaves play running; in the first game the same tap
    // stopped it.
    EXPECT_TRUE(again.InScene<FindManager>()->isCanControll);
    EXPECT_EQ(again.InScene<LevelHealthLostAnimation>()->spawnedInfoView, nullptr);
}

// After the explanation is dismissed, a click on the settings gear (press and release in one frame,
// or held a few frames) opens the window and costs no life.
TEST(LifeLostExplanation, AfterItAClickOnTheGearIsNoMiss) {
    struct Case {
        const char* what;
        int heldFrames;  // 0: press and release reach the same frame
    } cases[] = {{"quick click", 0}, {"held click", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game(fixtures::Level({{{0, 0}, 1}}, /*explanationSeen=*/false));
        ASSERT_TRUE(game.RunUntilLevelStarted());
        auto& lives = *game.InScene<LevelLifeManager>();
        auto& settings = *game.InScene<GameplaySettingsUI>();
        game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
        // The explanation ignores taps at first. Without this wait the tap on the gear would not
        // dismiss it and play would stay stopped.
        game.RunSeconds(0.4);
        const glm::vec2 gear = engine::UIRaycast::ScreenRect(settings.openButton->gameObject()).center();
        game.Tap(gear);  // dismisses the explanation, on the gear's spot
        ASSERT_TRUE(game.InScene<FindManager>()->isCanControll);
        game.RunSeconds(0.5);
        settings.HideWindowImmediately();  // whatever the dismissing tap opened
        // Fixes the starting point: the first miss cost one life and the dismissing tap none, so a
        // lower count at the end can only come from the click under test.
        ASSERT_EQ(lives.CurrentLife(), 4);

        // Fed by hand instead of through Tap to choose the frames. With 0 held frames no Step runs
        // between press and release, so both reach the next frame together; with 3, the button is
        // down for three frames.
        engine::Input::FeedPointer(gear);
        engine::Input::FeedButton(true);
        if (c.heldFrames > 0) game.Step(c.heldFrames);
        engine::Input::FeedButton(false);
        game.Step(2);
        EXPECT_EQ(lives.CurrentLife(), 4);
        game.RunSeconds(0.5);
        EXPECT_TRUE(settings.IsWindowShown());
    }
}

// With one life the first miss is also the last: closing the explanation must not give play
// back under the fail screen.
TEST(LifeLostExplanation, ClosingItOnTheLastLifeKeepsPlayStopped) {
    auto options = fixtures::Level({{{0, 0}, 1}}, /*explanationSeen=*/false);
    GameHarness game(options);
    // Waits only until the manager exists, not until the level has started, so the count is
    // lowered before play begins.
    ASSERT_TRUE(game.RunUntil([&] { return game.InScene<LevelLifeManager>() != nullptr; }));
    game.InScene<LevelLifeManager>()->levelLifeCount = 1;
    // levelLifeCount is the full count, and FullHeal brings the current one to it, so the level
    // starts with 1 life instead of 5.
    game.InScene<LevelLifeManager>()->FullHeal();
    ASSERT_TRUE(game.RunUntilLevelStarted());
    // This miss takes 1 to 0, so the explanation and the fail come from the same tap.
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.RunSeconds(0.4);
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    EXPECT_EQ(game.InScene<LevelHealthLostAnimation>()->spawnedInfoView, nullptr);
    // Closing the explanation normally gives control back. Here it must stay off, or taps would
    // reach the level behind the fail screen.
    EXPECT_FALSE(game.InScene<FindManager>()->isCanControll);
}

}  // namespace
}  // namespace catnook
