// The menu: its scene built with every screen filled and its first frame laid out, one frame
// while the return flow's hint reward screen waits for its claim, and one while the claimed
// hints and a new animal fly over it. No drawing.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/MainMenuScene/CollectionUI.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "support/GameHarness.h"

namespace {

using catnook::testing::GameHarness;

// The seeded preference marks the first tutorial as completed, and the benchmarks here then wait
// for the menu scene before they measure anything.
GameHarness::Options TutorialDone() {
    GameHarness::Options options;
    options.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}};
    return options;
}

void BM_MenuSceneBuiltAndLaidOut(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GameHarness game(TutorialDone());
    if (!game.RunUntilScene(catnook::SceneNames::Menu, 5)) {
        state.SkipWithError("the menu did not open");
        return;
    }
    for (auto _ : state) {
        // The reference follows the old canvas across the reload. It has to turn empty once that
        // canvas is destroyed, which a plain pointer could not show.
        engine::Ref<catnook::MenuSceneCanvas> before(game.InScene<catnook::MenuSceneCanvas>());
        game.engine().scenes().LoadScene(catnook::SceneNames::Menu);
        game.Step();
        auto* canvas = game.InScene<catnook::MenuSceneCanvas>();
        // A surviving old canvas means the scene was not replaced within the one Step. Without
        // this test the lookup could find the old menu and the iteration would pass with nothing
        // built.
        if (before || !canvas || !canvas->PlayLevelUI()) {
            state.SkipWithError("the menu is not built after one frame");
            break;
        }
    }
}
BENCHMARK(BM_MenuSceneBuiltAndLaidOut)->Unit(benchmark::kMillisecond);

void BM_MenuFrameDuringHintReward(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GameHarness game(TutorialDone());
    if (!game.RunUntilScene(catnook::SceneNames::Menu, 5)) {
        state.SkipWithError("the menu did not open");
        return;
    }
    // The context is filled in before LoadScene, so the menu built by that load finds a return
    // from a daily win with 2 hints to hand out.
    auto* context = game.Project<catnook::MainMenuLoadingContext>();
    // The daily win goes straight to the hint reward screen.
    context->loadFrom = catnook::MenuLoadFromType::WinDailyLevel;
    context->hintRewardCount = 2;
    game.engine().scenes().LoadScene(catnook::SceneNames::Menu);
    const bool shown = game.RunUntil(
        [&] {
            // The canvas is looked up again on every check because the reload replaces it, and a
            // null result just means waiting for another frame.
            auto* canvas = game.InScene<catnook::MenuSceneCanvas>();
            return canvas && canvas->HintRewardUI()->IsShown();
        },
        3);
    if (!shown) {
        state.SkipWithError("the hint reward screen did not open");
        return;
    }
    for (auto _ : state) game.Step();
    // Checked once after the loop: if the screen had closed along the way, some of the measured
    // frames would have been of the plain menu.
    if (!game.InScene<catnook::MenuSceneCanvas>()->HintRewardUI()->IsShown())
        state.SkipWithError("the reward screen closed by itself");
}
BENCHMARK(BM_MenuFrameDuringHintReward)->Unit(benchmark::kMicrosecond);

// The flights restart every half second, so each frame moves a hint and an animal along their
// paths, plus the play button's bounce and the screens' loops.
void BM_MenuFrameDuringRewardFlights(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GameHarness game(TutorialDone());
    if (!game.RunUntilScene(catnook::SceneNames::Menu, 5)) {
        state.SkipWithError("the menu did not open");
        return;
    }
    // The menu runs for a second before the button positions are read below. They are read once
    // and serve as the targets of all later flights.
    game.RunSeconds(1);
    auto floating = game.Persistent<catnook::FloatingUI>();
    auto* canvas = game.InScene<catnook::MenuSceneCanvas>();
    const auto& animals = game.Project<catnook::CollectablesManager>()->AllCollectables();
    // An empty overlay list or animal list is refused here because the loop calls front() on both,
    // which is undefined on an empty container.
    if (floating.empty() || !canvas || !canvas->CollectionUI() || animals.empty()) {
        state.SkipWithError("no floating overlay, collection button or animal");
        return;
    }
    const glm::vec3 from{540, 1100, 0};
    const glm::vec3 play = canvas->PlayLevelUI()->PlayLevelButtonPos();
    const glm::vec3 collection = canvas->CollectionUI()->OpenCollectionButtonPos();
    int frame = 0;
    for (auto _ : state) {
        // The counter is compared before it is incremented, so flights start on measured frames 0,
        // 30, 60 and so on. The very first frame already has something in the air, and the cost of
        // starting flights is part of the measured time.
        if (frame++ % 30 == 0) {
            auto* ui = canvas->PlayLevelUI();
            // The panel pointer is captured by value, since the callback can run during a later
            // Step, when this block's local variable no longer exists.
            floating.front()->AnimateHintRewardCollect(from, play, [ui] { ui->BounceButton(); });
            floating.front()->AnimateSettingAnimalCollect(animals.front(), from, collection, 1, 1, 0.2f);
        }
        game.Step();
    }
}
BENCHMARK(BM_MenuFrameDuringRewardFlights)->Unit(benchmark::kMicrosecond);

}  // namespace
