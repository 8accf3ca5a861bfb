// Cold start: project scope, boot routine, and the hand-over to the first level or the menu.

#include <gtest/gtest.h>

#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "game/Scenes/GameBoot.h"
#include "game/Services/ProjectServicesInstaller.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/TransitionUI.h"
#include "support/GameHarness.h"

namespace catnook {
namespace {

using testing::GameHarness;

constexpr const char* kTutorialDone = R"({"isCompleted":true})";

TEST(Startup, FreshInstallGoesFromBootIntoTheFirstLevelBehindTheCover) {
    GameHarness game;
    game.Step();
    EXPECT_EQ(game.ActiveSceneName(), SceneNames::Boot);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Application::vSyncCount(), 0);

    auto* cover = game.Project<GlobalCanvas>()->TransitionUI();
    ASSERT_TRUE(game.RunUntil([&] { return cover->IsShown(); }, 5));
    EXPECT_EQ(game.ActiveSceneName(), SceneNames::Boot);

    ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 5));
    // The level comes in behind the cover, which then fades away.
    EXPECT_TRUE(cover->IsShown());
    EXPECT_TRUE(game.RunUntil([&] { return !cover->IsShown(); }, 1));
    EXPECT_EQ(game.Project<LocalSceneManager>()->CurrentScene().sceneName, SceneNames::FirstLevel);
}

TEST(Startup, CompletedTutorialOpensTheMenuEnteredWithBoot) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", kTutorialDone}}});
    game.Step();
    auto* context = game.Project<MainMenuLoadingContext>();
    ASSERT_NE(context, nullptr);
    context->loadFrom = MenuLoadFromType::WinLevel;  // left over from a level, as it might be
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    EXPECT_EQ(context->loadFrom, MenuLoadFromType::Boot);
}

TEST(Startup, BootWaitsForTheSdkWithoutLimit) {
    GameHarness game({.startSdk = false, .prefs = {{"FirstInTutorialSaves", kTutorialDone}}});
    game.RunSeconds(20);
    EXPECT_EQ(game.ActiveSceneName(), SceneNames::Boot);
}

// A second project object must leave one set of services, each initialised once: the first
// copy's settings keep what they read at start even though the stored record changed since.
TEST(Startup, SecondProjectObjectDestroysItselfWithoutReinitialising) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", kTutorialDone}}});
    game.Step();
    auto* settings = game.Project<SettingsManager>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->saveData.musicValue);
    game.prefs().SetString("SettingsSaves", R"({"musicValue":false})");

    auto* second = game.engine().resources().Instantiate(engine::ProjectContext::kPrefabName);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->alive());  // destroyed at its creation step
    game.Step();

    EXPECT_EQ(game.Persistent<ProjectServicesInstaller>().size(), 1u);
    EXPECT_EQ(game.Project<SettingsManager>(), settings);
    EXPECT_TRUE(settings->saveData.musicValue);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
}

TEST(Startup, ProjectObjectSurvivesSceneLoadsAtTheRoot) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", kTutorialDone}}});
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    auto installers = game.Persistent<ProjectServicesInstaller>();
    ASSERT_EQ(installers.size(), 1u);
    EXPECT_EQ(installers[0]->gameObject().parent(), nullptr);
    EXPECT_NE(game.Project<TutorialManager>(), nullptr);
    EXPECT_TRUE(game.Project<TutorialManager>()->IsFirstInTutorialComplete());
}

}  // namespace
}  // namespace catnook
