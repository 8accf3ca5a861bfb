// What holds the rate popup back: a screen that asks the player for something (a fail screen, a
// settings window, a reward screen), a tutorial step or a full-screen ad; the level being played
// does not.

#include <gtest/gtest.h>

#include <functional>

#include "game/Scenes/GameBoot.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/UI/GameplayLevelUI/FailUI.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplaySettingsUI.h"
#include "game/UI/Global/ModalScreens.h"
#include "game/UI/MainMenuScene/CollectableRewardUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "tests/game/level/LevelFixture.h"

namespace catnook {
namespace {

using testing::GameHarness;

TEST(ModalScreens, TheLevelScreensThatAskForAChoiceHoldThePopup) {
    GameHarness game(fixtures::OneCatLevel());
    ASSERT_TRUE(game.RunUntilLevelStarted());
    // The baseline: were anything up already, the checks after a show call below would pass
    // without the screen under test.
    EXPECT_FALSE(ModalScreens::AnyUp(game.engine())) << "a level in play";
    auto& canvas = *game.InScene<GameplayLevelCanvas>();
    struct Case {
        const char* what;
        // The functions hold the canvas by reference, so they can be called only while this
        // level's scene is loaded.
        std::function<void()> show, hide;
    } cases[] = {
        {"fail screen", [&] { canvas.FailUI()->Show(); }, [&] { canvas.FailUI()->Hide(); }},
        {"settings window", [&] { canvas.GameplaySettingsUI()->ShowWindow(); },
         [&] { canvas.GameplaySettingsUI()->HideWindow(); }},
    };
    // The cases share one game, so each must be down again before the next; the last check of a
    // round is also the clean start of the following one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        game.RunSeconds(0.5);
        EXPECT_TRUE(ModalScreens::AnyUp(game.engine()));
        c.hide();
        game.RunSeconds(0.5);
        EXPECT_FALSE(ModalScreens::AnyUp(game.engine()));
    }
}

TEST(ModalScreens, TheMenusRewardScreensHoldThePopup) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    // A second in the menu before the baseline is read, so that it describes a settled menu and
    // not the moment of arrival.
    game.RunSeconds(1);
    EXPECT_FALSE(ModalScreens::AnyUp(game.engine()));
    auto& canvas = *game.InScene<MenuSceneCanvas>();
    canvas.HintRewardUI()->Show(2);
    game.RunSeconds(0.5);
    EXPECT_TRUE(ModalScreens::AnyUp(game.engine()));
    canvas.HintRewardUI()->Hide();
    // This screen is opened right after the other is told to hide, with no time run between. The
    // final check, after both are hidden, shows that neither is left counted as up.
    canvas.CollectableRewardUI()->Show(nullptr);
    game.RunSeconds(0.5);
    EXPECT_TRUE(ModalScreens::AnyUp(game.engine()));
    canvas.CollectableRewardUI()->Hide();
    game.RunSeconds(0.5);
    EXPECT_FALSE(ModalScreens::AnyUp(game.engine()));
}

TEST(ModalScreens, ATutorialStepHoldsThePopup) {
    auto options = fixtures::OneCatLevel();
    // The tutorial has to run here, so skipping is turned off before the options are handed to the
    // game.
    options.skipTutorial = false;
    GameHarness game(std::move(options));
    ASSERT_TRUE(game.RunUntil([&] {
        const auto first = game.Persistent<FirstInTutorial>();
        // The list may still be empty in the first frames, so that is tested before the front is
        // read. A step above 0 is taken as a tutorial under way.
        return !first.empty() && first.front()->CurrentStep() > 0;
    }));
    EXPECT_TRUE(ModalScreens::AnyUp(game.engine()));
}

}  // namespace
}  // namespace catnook
