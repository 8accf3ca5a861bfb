// Scene loading: the boot loader's timing and bar, and restarting the last loaded scene.

#include <gtest/gtest.h>

#include "engine/object/Ref.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/BootSceneUI/LoadingUI.h"
#include "support/GameHarness.h"

namespace catnook {
namespace {

using testing::GameHarness;

TEST(SceneLoading, BootLoadTakesAtLeastASecondAndFillsTheBar) {
    GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    game.Step();
    auto* scenes = game.Project<LocalSceneManager>();
    ASSERT_TRUE(game.RunUntil([&] { return scenes->CurrentScene().sceneName == SceneNames::Menu; }, 5));
    const double requested = engine::Time::timeAsDouble();
    float lastFill = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (auto* ui = game.InScene<LoadingUI>()) lastFill = ui->fillProggressImage->fillAmount();
            return game.ActiveSceneName() == SceneNames::Menu;
        },
        5));
    EXPECT_GE(engine::Time::timeAsDouble() - requested, 1.0);
    EXPECT_GT(lastFill, 0.85f);  // on its way to full when the menu took over
}

TEST(SceneLoading, FirstRunLeavesTheBarAtItsFirstRandomValue) {
    GameHarness game;
    game.Step();
    auto* bar = game.InScene<LoadingUI>()->fillProggressImage;
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    game.RunSeconds(0.9);  // the bar's first run is over; the tutorial has not loaded the level yet
    ASSERT_EQ(game.ActiveSceneName(), SceneNames::Boot);
    const float first = bar->fillAmount();
    EXPECT_GE(first, 0.6f);
    EXPECT_LE(first, 0.85f);
    game.RunSeconds(0.2);
    if (game.ActiveSceneName() == SceneNames::Boot) {
        EXPECT_EQ(bar->fillAmount(), first);
    }
}

TEST(SceneLoading, ReloadRestartsTheSceneAnotherServiceLoadedLast) {
    GameHarness game;
    ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 5));  // loaded by the tutorial
    engine::Ref<FindManager> before(game.InScene<FindManager>());
    bool called = false;
    game.Project<LocalSceneManager>()->ReloadScene([&] { called = true; });
    ASSERT_TRUE(game.RunUntil([&] { return called; }, 2));
    EXPECT_EQ(game.ActiveSceneName(), SceneNames::FirstLevel);
    EXPECT_NE(game.InScene<FindManager>(), nullptr);
    EXPECT_FALSE(before);  // the old scene's service is gone: a new one took its place
}

}  // namespace
}  // namespace catnook
