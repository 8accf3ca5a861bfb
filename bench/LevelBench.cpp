// Level play costs: one tap walked over many find points, and a whole level frame while the
// player pans (camera rig, find points, combo, lives and a crowd of running tweens).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/Systems/ComboSystem/ComboManager.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "support/GameHarness.h"

namespace {

using catnook::FindManager;
using catnook::testing::GameHarness;

// A grid of cats filling the level, none under the screen point the benchmarks tap; the first
// `found` of them restored as found. Played by a returning player: the first level's tutorial
// would start the level over and clear the record.
GameHarness::Options GridLevel(int points, int found = 0) {
    GameHarness::Options options;
    options.skipTutorial = true;
    catnook::LevelLayout layout;
    for (int i = 0; i < points; ++i)
        layout.points.push_back(
            {{-16.0f + static_cast<float>(i % 20) * 1.7f, -20.0f + static_cast<float>(i / 20) * 4.0f}, 0.6f});
    options.firstLevel = layout;
    options.prefs.push_back({"LostAnimationSaves", R"({"isShowed":true})"});
    std::string record = R"({"completedPoints":[)";
    for (int i = 0; i < found; ++i) record += (i ? "," : "") + std::to_string(i);
    options.prefs.push_back({"FindedSaves", record + "]}"});
    return options;
}

// Tweens that keep running for the whole benchmark, each on its own value and period.
void StartLoopingTweens(std::size_t count) {
    auto values = std::make_shared<std::vector<float>>(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
        engine::Tweens::To([values, i] { return (*values)[i]; }, [values, i](float v) { (*values)[i] = v; },
                           1.0f, 0.5f + 0.01f * static_cast<float>(i))
            ->SetLoops(-1, engine::LoopType::Yoyo);
}

void BM_TapOverFindPoints(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GameHarness game(GridLevel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    game.RunUntilLevelStarted();
    auto& find = *game.InScene<FindManager>();
    find.CanMissClick(false);  // every tap walks all points and finds nothing
    glm::vec2 empty{541, 1000};
    engine::Input::FeedPointer(empty);
    for (auto _ : state) {
        engine::Input::FeedButton(true);
        engine::Input::BeginFrame();
        find.ProcessTap();
        engine::Input::FeedButton(false);
        engine::Input::BeginFrame();
        find.ProcessTap();
    }
    if (find.FindedCount() != state.range(1)) state.SkipWithError("the found record was not restored");
    state.SetLabel("per tap (press + release)");
}
// Arguments: points, of which found.
BENCHMARK(BM_TapOverFindPoints)
    ->ArgNames({"points", "found"})
    ->Args({0, 0})
    ->Args({200, 0})
    ->Args({200, 199})
    ->Args({400, 0})
    ->Args({500, 499});

void BM_LevelFrameWhilePanning(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GameHarness game(GridLevel(40));
    game.RunUntilLevelStarted();
    StartLoopingTweens(200);
    engine::Input::FeedPointer({540, 960});
    engine::Input::FeedButton(true);
    game.Step();
    float x = 540;
    for (auto _ : state) {
        x = x > 700 ? 400 : x + 3;
        engine::Input::FeedPointer({x, 960});
        game.Step();
    }
}
BENCHMARK(BM_LevelFrameWhilePanning);

// A level frame with the full HUD up: 40 cats, 200 running tweens, the combo label replaying its
// sequence (a new value every second) and a miss marker pair on screen most of the time.
void BM_LevelFrameWithHud(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    GameHarness game(GridLevel(40));
    game.RunUntilLevelStarted();
    StartLoopingTweens(200);
    auto& combo = *game.InScene<catnook::ComboManager>();
    for (int i = 0; i < 3; ++i) combo.ProcessOnFinded();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) combo.ProcessOnFinded();
        game.Step();
    }
    state.SetLabel("per frame, drawing excluded");
}
BENCHMARK(BM_LevelFrameWithHud);

}  // namespace
