// Loading a level: the 30-cat level file of the shipped campaign read, checked and built into a
// ready scene (services initialised, find points placed), without painting its art.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/Scenes/LevelFile.h"
#include "game/Scenes/LevelScene.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "support/GameHarness.h"

namespace {

using catnook::testing::GameHarness;

// The harness is built and its first level started before the timed loop, so each iteration
// measures only the read, registration and opening of the level in a game already running.
void BM_LoadThirtyCatLevelFile(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const auto file = std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels" / "Level12.json";
    GameHarness game;
    game.RunUntilLevelStarted();
    std::size_t cats = 0;
    for (auto _ : state) {
        auto loaded = catnook::LevelFile::Load(file, "levels/Level12.json");
        if (!loaded.layout) {
            state.SkipWithError("levels/Level12.json does not load");
            break;
        }
        // The id is copied out first because the layout is moved away on the next line, while
        // LoadScene and the active scene check still need it.
        const std::string id = loaded.layout->id;
        catnook::LevelScene::RegisterGameplay(game.engine().registry(), std::move(*loaded.layout));
        game.engine().scenes().LoadScene(id);
        game.Step();
        auto* lives = game.InScene<catnook::LevelLifeManager>();
        // A single Step has to complete the load. A missing or uninitialised life manager, or
        // another active scene, ends the run with an error instead of timing a partial load.
        if (!lives || !lives->initialized || game.ActiveSceneName() != id) {
            state.SkipWithError("the level scene is not ready after one frame");
            break;
        }
        cats = game.InScene<catnook::FindManager>()->allFindPoints.size();
    }
    state.SetLabel(fmt::format("{} cats, file to ready scene", cats));
}
BENCHMARK(BM_LoadThirtyCatLevelFile)->Unit(benchmark::kMillisecond);

}  // namespace
