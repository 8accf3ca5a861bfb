// Level scopes: services initialised in order before their signals reach long-lived listeners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "game/Scenes/GameBoot.h"
#include "game/Services/GameplayLevelContainer.h"
#include "game/Services/LevelSignals.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LevelTimerSystem/LevelTimerManager.h"
#include "game/Systems/LevelsSystem/GameplayLevelController.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/UI/DailyLevelUI/DailyLevelCanvas.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "game/UI/Global/TutorialUI.h"
#include "support/GameHarness.h"

namespace catnook {
namespace {

using testing::GameHarness;

// Records, per signal, whether the whole scope was initialised when it arrived.
struct SignalLog {
    std::vector<std::string> order;
    // Starts true and is only ANDed, so one signal that comes too early leaves it false for the
    // rest of the test. It also stays true when no signal comes at all, so the tests check the
    // order as well.
    bool allInitialisedFirst = true;
    // The handlers behind these subscriptions hold this log's address, so the log must stay in
    // place once Listen has run. The tests declare it after the game, which destroys it first.
    std::vector<engine::Subscription> subs;

    void Listen(engine::SignalBus& bus, const std::function<bool()>& scopeInitialised) {
        // The predicate is captured by value and copied along with the lambda into each handler,
        // so the temporary passed to Listen may end with that call.
        auto note = [this, scopeInitialised](const char* name) {
            order.push_back(name);
            allInitialisedFirst = allInitialisedFirst && scopeInitialised();
        };
        // Both canvas signals are listened for whichever level is under test: one fired by the
        // wrong kind of scope shows up as an extra name in the order.
        subs.push_back(bus.Subscribe<LevelHintManagerSignal>([note](auto&) { note("hint"); }));
        subs.push_back(bus.Subscribe<CameraControllerSignal>([note](auto&) { note("camera"); }));
        subs.push_back(bus.Subscribe<FindManagerSignal>([note](auto&) { note("find"); }));
        subs.push_back(bus.Subscribe<GameplayLevelCanvasSignal>([note](auto&) { note("gameplayCanvas"); }));
        subs.push_back(bus.Subscribe<DailyLevelCanvasSignal>([note](auto&) { note("dailyCanvas"); }));
    }
};

TEST(LevelScope, GameplaySignalsArriveAfterEveryServiceIsInitialised) {
    GameHarness game;
    game.Step();
    SignalLog log;
    GameHarness* g = &game;
    // The level does not exist yet, so the predicate looks its services up each time a signal
    // arrives. A camera or canvas not found counts as not initialised.
    log.Listen(*game.Project<engine::SignalBus>(), [g] {
        auto* camera = g->InScene<GameplayLevelCameraController>();
        auto* canvas = g->InScene<GameplayLevelCanvas>();
        return camera && camera->initialized && g->InScene<FindManager>()->initialized &&
               g->InScene<GameplayLevelController>()->initialized && canvas && canvas->initialized;
    });
    ASSERT_TRUE(game.RunUntilScene(SceneNames::FirstLevel, 5));
    // Comparing the whole list fixes the count as well as the order: a signal sent twice would
    // fail here too.
    EXPECT_EQ(log.order, (std::vector<std::string>{"hint", "camera", "find", "gameplayCanvas"}));
    EXPECT_TRUE(log.allInitialisedFirst);

    // The project listeners now hold this level's services.
    auto* tutorial = game.Persistent<FirstInTutorial>().at(0);
    EXPECT_EQ(tutorial->cameraController, game.InScene<GameplayLevelCameraController>());
    EXPECT_EQ(tutorial->findManager, game.InScene<FindManager>());
    EXPECT_EQ(tutorial->gameplayLevelCanvas, game.InScene<GameplayLevelCanvas>());
    EXPECT_NE(game.Persistent<TutorialUI>().at(0)->cameraController(), nullptr);
}

TEST(LevelScope, DailyScopeFiresOnlyItsOwnCanvasSignal) {
    // With the tutorial stored as completed the start does not lead into the first level, whose
    // signals would otherwise be recorded along with the daily level's.
    GameHarness game({.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}}});
    game.Step();
    SignalLog log;
    GameHarness* g = &game;
    log.Listen(*game.Project<engine::SignalBus>(), [g] {
        auto* timer = g->InScene<LevelTimerManager>();
        auto* canvas = g->InScene<DailyLevelCanvas>();
        return timer && timer->initialized && canvas && canvas->initialized;
    });
    // The handlers are in place before this load, so the log misses nothing the scope fires while
    // it is built.
    game.engine().scenes().LoadScene(SceneNames::DailyLevel);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::DailyLevel, 1));
    EXPECT_EQ(log.order, (std::vector<std::string>{"hint", "camera", "find", "dailyCanvas"}));
    EXPECT_TRUE(log.allInitialisedFirst);
}

// The tutorial pointers outlive every level: once the level goes, they hold no camera of it.
TEST(LevelScope, TutorialPointersLetTheLevelCameraGoWithItsLevel) {
    GameHarness game({.skipTutorial = true});
    ASSERT_TRUE(game.RunUntil([&] { return game.InScene<GameplayLevelCameraController>() != nullptr; }, 10));
    game.Step();
    auto* pointers = game.Persistent<TutorialUI>().at(0);
    // Without this check the null at the end would prove nothing, since pointers that never
    // received a camera would pass it too.
    ASSERT_NE(pointers->cameraController(), nullptr);

    game.engine().scenes().LoadScene(SceneNames::Menu);
    ASSERT_TRUE(game.RunUntilScene(SceneNames::Menu, 5));
    EXPECT_EQ(pointers->cameraController(), nullptr);
}

}  // namespace
}  // namespace catnook
