// The first-level tutorial: a fresh install plays the campaign's first level, and winning it
// completes the tutorial, so later launches open the menu and play on from there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/ui/Button.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/GameContent.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/FindSystem/FindPoint.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Taps every cat of the level on screen; true once the win has led back to the menu.
bool WinTheLevel(GameHarness& game) {
    auto* find = game.InScene<FindManager>();
    if (!find) return false;
    for (auto* point : find->allFindPoints) game.Tap(game.ScreenPointOf(*point));
    return game.RunUntilScene(SceneNames::Menu, 5);
}

// The records a launch leaves in the store, as the next launch finds them.
std::vector<std::pair<std::string, std::string>> StoredRecords(GameHarness& game) {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& entry : game.prefs().Entries())
        if (const auto* text = std::get_if<std::string>(&entry.value)) records.emplace_back(entry.key, *text);
    return records;
}

// Two launches with a win each: the first plays the tutorial's level, the second opens the menu
// and plays the next level, and the progression counts exactly those two.
TEST(FirstLevelTutorial, WinningItsLevelCompletesItAndTheNextLaunchOpensTheMenu) {
    constexpr const char* kSecondLevel = "Level02";
    auto options = fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}});
    GameContent content = GameContent::BuiltIn();
    auto second = std::make_shared<LevelData>();
    second->levelScene = SceneData{kSecondLevel};
    content.campaign->allSetting.front()->levels.push_back(second);
    LevelLayout secondLayout;
    secondLayout.id = kSecondLevel;
    secondLayout.points = {{{-4, 3}, 1}, {{4, -3}, 1}};
    content.levels.push_back(secondLayout);
    options.content = content;

    {
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntilLevelStarted());
        EXPECT_EQ(game.ActiveSceneName(), SceneNames::FirstLevel);
        EXPECT_FALSE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
        ASSERT_TRUE(WinTheLevel(game));
        EXPECT_TRUE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
        EXPECT_EQ(game.prefs().GetString("FirstInTutorialSaves"), R"({"isCompleted":true})");
        options.prefs = StoredRecords(game);
    }

    GameHarness game(options);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5)) << "the launch went to " << game.ActiveSceneName();
    auto* place = game.Project<ProggressionManager>();
    EXPECT_EQ(place->CurrentSumLevelIndex(), 1);
    ASSERT_EQ(place->CurrentLevel()->levelScene.sceneName, kSecondLevel);
    game.Project<LocalSceneManager>()->LoadScene(place->CurrentLevel()->levelScene,
                                                 engine::LoadSceneMode::Single);
    ASSERT_TRUE(game.RunUntilLevelStarted());
    EXPECT_EQ(game.ActiveSceneName(), kSecondLevel);
    ASSERT_TRUE(WinTheLevel(game));
    EXPECT_EQ(place->CurrentSumLevelIndex(), 2);
}

// A lost first try restarts the level with a new find manager; winning the retry still counts.
TEST(FirstLevelTutorial, WinningAfterARestartCompletesIt) {
    GameHarness game(fixtures::Level({{{0, 0}, 1}, {{5, 5}, 1}}));
    ASSERT_TRUE(game.RunUntilLevelStarted());
    for (int i = 0; i < 5; ++i) game.Tap(game.ScreenPointOf(fixtures::EmptySpot()));
    ASSERT_TRUE(game.InScene<GameplayLevelCanvas>()->FailUI()->tryAgainButton->Click());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    EXPECT_FALSE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
    ASSERT_TRUE(WinTheLevel(game));
    EXPECT_TRUE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
}

}  // namespace
}  // namespace catnook
