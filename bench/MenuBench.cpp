// The menu: its scene built with every screen filled and its first frame laid out, and one frame
// while the return flow's hint reward screen waits for its claim. No drawing.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/Scenes/GameBoot.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/UI/MainMenuScene/HintRewardUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "support/GameHarness.h"

namespace {

using catnook::testing::GameHarness;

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
        engine::Ref<catnook::MenuSceneCanvas> before(game.InScene<catnook::MenuSceneCanvas>());
        game.engine().scenes().LoadScene(catnook::SceneNames::Menu);
        game.Step();
        auto* canvas = game.InScene<catnook::MenuSceneCanvas>();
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
    auto* context = game.Project<catnook::MainMenuLoadingContext>();
    // The daily win goes straight to the hint reward screen.
    context->loadFrom = catnook::MenuLoadFromType::WinDailyLevel;
    context->hintRewardCount = 2;
    game.engine().scenes().LoadScene(catnook::SceneNames::Menu);
    const bool shown = game.RunUntil(
        [&] {
            auto* canvas = game.InScene<catnook::MenuSceneCanvas>();
            return canvas && canvas->HintRewardUI()->IsShown();
        },
        3);
    if (!shown) {
        state.SkipWithError("the hint reward screen did not open");
        return;
    }
    for (auto _ : state) game.Step();
    if (!game.InScene<catnook::MenuSceneCanvas>()->HintRewardUI()->IsShown())
        state.SkipWithError("the reward screen closed by itself");
}
BENCHMARK(BM_MenuFrameDuringHintReward)->Unit(benchmark::kMicrosecond);

}  // namespace
