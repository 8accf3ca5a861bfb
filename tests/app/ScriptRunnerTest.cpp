// A parsed script played into a running level: the gestures reach the camera and the find
// manager as a player's would.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook::app::test {
namespace {

class AppScriptRunnerTest : public ::testing::Test {
protected:
    // Three cats, so finding two does not end the level.
    AppScriptRunnerTest() : game_(fixtures::Level({{{-4, 6}, 1.5f}, {{5, -7}, 1.5f}, {{-5, -12}, 1.5f}})) {}

    void SetUp() override { ASSERT_TRUE(game_.RunUntilLevelStarted()); }

    // Plays the script (times from now) for `seconds`.
    ScriptRunner Play(const std::string& text, double seconds) {
        const double start = engine::Time::timeAsDouble();
        auto parsed = Script::Parse(text);
        EXPECT_TRUE(parsed.commands) << ::testing::PrintToString(parsed.errors);
        for (auto& command : *parsed.commands) command.at += start;
        ScriptRunner runner(*parsed.commands);
        const double end = start + seconds;
        while (engine::Time::timeAsDouble() < end) {
            runner.BeforeFrame(game_.engine());
            game_.Step();
        }
        return runner;
    }

    GameplayLevelCameraController& Camera() { return *game_.InScene<GameplayLevelCameraController>(); }

    testing::GameHarness game_;
};

// Two taps due at once still reach the game as two taps, one after the other.
TEST_F(AppScriptRunnerTest, TapWorldFindsTheCatsThere) {
    auto runner = Play("at 0 tapworld -4 6\nat 0 tapworld 5 -7\n", 1);
    EXPECT_FALSE(runner.error());
    EXPECT_EQ(game_.InScene<FindManager>()->FindedCount(), 2);
}

TEST_F(AppScriptRunnerTest, DragMovesTheViewAndEnds) {
    const glm::vec3 before = Camera().defaultCameraLookTarget->transform().position();
    auto runner = Play("at 0 drag 300 900 700 1300 0.5\n", 1.5);
    EXPECT_FALSE(runner.error());
    EXPECT_NE(Camera().defaultCameraLookTarget->transform().position(), before);
    EXPECT_FALSE(engine::Input::GetMouseButton());
    // A drag is not a tap: nothing found, no life lost.
    EXPECT_EQ(game_.InScene<FindManager>()->FindedCount(), 0);
}

TEST_F(AppScriptRunnerTest, PinchAndScrollZoomAndTheFingersGoUp) {
    const float before = Camera().CurrentSize();
    auto runner = Play("at 0 pinch 540 960 200 700 0.5\n", 2);
    EXPECT_FALSE(runner.error());
    const float pinched = Camera().CurrentSize();
    EXPECT_LT(pinched, before);
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::touchSupported());

    auto scrolled = Play("at 0 scroll -5\n", 1);
    EXPECT_NE(Camera().CurrentSize(), pinched);
}

TEST_F(AppScriptRunnerTest, PressClicksTheNamedButton) {
    // Five misses lose the level; the fail screen's try-again starts it over with full lives.
    std::string script;
    for (int i = 0; i < 5; ++i) script += fmt::format("at {} tapworld 7 10\n", i * 0.5);
    script += "at 5 press tryAgainButton\n";
    auto runner = Play(script, 9);
    EXPECT_FALSE(runner.error()) << runner.error().value_or("");
    EXPECT_TRUE(game_.RunUntilLevelStarted());
    EXPECT_EQ(game_.InScene<LevelLifeManager>()->CurrentLife(), 5);
}

TEST_F(AppScriptRunnerTest, PressNeedsAnActiveInteractableButton) {
    auto runner = Play("at 0.1 press watchRVButton\n", 0.5);
    ASSERT_TRUE(runner.error());
    EXPECT_EQ(*runner.error(),
              "line 1: press: no active, interactable button on an object named \"watchRVButton\"");
}

}  // namespace
}  // namespace catnook::app::test
