// A level from its start to the menu: win, fail, revive, try again and home, with what analytics
// is told of each.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/WinUI.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// The analytics facade's report lines ("LevelStart 1", "LevelWin 1", "LevelFail 1"), in order.
struct Reports {
    std::vector<std::string> lines;
    engine::Subscription sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view m) {
        for (const char* prefix : {"LevelStart ", "LevelWin ", "LevelFail "})
            if (m.starts_with(prefix)) lines.emplace_back(m);
    });
};

struct LevelLife : ::testing::Test {
    Reports reports;
    GameHarness game{fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}})};

    void SetUp() override { ASSERT_TRUE(game.RunUntilLevelStarted()); }
    FindManager& Find() { return *game.InScene<FindManager>(); }
    void TapPoint(int i) { game.Tap(game.ScreenPointOf(*Find().allFindPoints[static_cast<std::size_t>(i)])); }
    void MissUntilFailed() {
        for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    }
    GameplayLevelCanvas& Canvas() { return *game.InScene<GameplayLevelCanvas>(); }
    void BackToTheLevel() {
        game.Project<LocalSceneManager>()->LoadScene(SceneData{SceneNames::FirstLevel},
                                                     engine::LoadSceneMode::Single);
        ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 2));
        ASSERT_TRUE(game.RunUntilLevelStarted());
    }
};

TEST(LevelIntro, HoldsPlayUntilItHasZoomedIn) {
    GameHarness fresh(fixtures::OneCatLevel());
    ASSERT_TRUE(fresh.RunUntilScene(SceneNames::FirstLevel, 5));
    fresh.Step();
    EXPECT_FALSE(fresh.InScene<FindManager>()->isCanControll);
    EXPECT_FLOAT_EQ(fresh.InScene<GameplayLevelCameraController>()->CurrentSize(), 19);
    ASSERT_TRUE(fresh.RunUntilLevelStarted(3));
    EXPECT_FLOAT_EQ(fresh.InScene<GameplayLevelCameraController>()->CurrentSize(), 16);
}

TEST_F(LevelLife, AWinReportsTheLevelWonShowsTheScreenForTwoRealSecondsThenTheMenu) {
    TapPoint(0);
    double wonAt = 0;
    auto* win = Canvas().WinUI();
    TapPoint(1);
    wonAt = engine::Time::unscaledTimeAsDouble();
    EXPECT_TRUE(win->IsShown());
    EXPECT_FALSE(Find().isCanControll);
    engine::Time::SetTimeScale(0);  // the delay runs on real time
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    double shownFor = engine::Time::unscaledTimeAsDouble() - wonAt;
    EXPECT_GE(shownFor, 2.0);
    EXPECT_LE(shownFor, 2.0 + 3 * (1.0 / 60));  // the load is applied at the next frame start
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->loadFrom, MenuLoadFromType::WinLevel);

    BackToTheLevel();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1", "LevelWin 1", "LevelStart 2"}));
}

TEST_F(LevelLife, FailingReportsNothingAndTryingAgainReportsOneFail) {
    TapPoint(0);
    MissUntilFailed();
    EXPECT_TRUE(Canvas().FailUI()->IsShown());
    EXPECT_FALSE(Find().isCanControll);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1"}));

    ASSERT_TRUE(Canvas().FailUI()->tryAgainButton->Click());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"LevelStart 1", "LevelFail 1"}));
    ASSERT_TRUE(game.RunUntilLevelStarted());  // the level again, from the start
    EXPECT_EQ(Find().FindedCount(), 0);
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 5);
    EXPECT_EQ(reports.lines.back(), "LevelStart 1");
}

TEST_F(LevelLife, AReviveWithoutAnAdWarnsAndLeavesTheFailScreenUp) {
    std::vector<std::string> warnings;
    auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    MissUntilFailed();
    ASSERT_TRUE(Canvas().FailUI()->watchRVButton->Click());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "No ads available!"), warnings.end());
    EXPECT_TRUE(Canvas().FailUI()->IsShown());
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 0);
    TapPoint(0);
    EXPECT_EQ(Find().FindedCount(), 0);  // taps do nothing
}

TEST_F(LevelLife, HomeKeepsTheFoundPointsAndTheLivesForTheNextVisit) {
    TapPoint(0);
    game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    game.Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    EXPECT_EQ(game.Project<MainMenuLoadingContext>()->loadFrom, MenuLoadFromType::Boot);
    BackToTheLevel();
    EXPECT_EQ(Find().completedPoints(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(game.InScene<LevelLifeManager>()->CurrentLife(), 4);
}

TEST_F(LevelLife, TheMusicPlaysWhileTheLevelIsLoadedAndFadesOutWhenItGoes) {
    auto& audio = *game.Project<AudioManager>();
    EXPECT_EQ(audio.inUseCount(), 1u);
    game.Project<SettingsManager>()->HomeClick();
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 3));
    EXPECT_EQ(audio.inUseCount(), 1u);  // fading
    game.RunSeconds(0.4);
    EXPECT_EQ(audio.inUseCount(), 0u);
}

}  // namespace
}  // namespace catnook
