// Loading a level: the first shipped level file of at least 30 cats read, checked and built into
// a ready scene (services initialised, find points placed), without painting its art. The level
// is looked for by its cats, so recomposed content keeps the benchmark at its size.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Scenes/LevelFile.h"
#include "game/Scenes/LevelScene.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "support/GameHarness.h"

namespace {

using catnook::testing::GameHarness;

constexpr std::size_t kCats = 30;

// The file name (in levels/) of the first level, by name, with at least kCats cats.
std::optional<std::string> ThirtyCatLevel() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        auto loaded = catnook::LevelFile::Load(std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels" / name,
                                               "levels/" + name);
        if (loaded.layout && loaded.layout->points.size() >= kCats) return name;
    }
    return std::nullopt;
}

void BM_LoadThirtyCatLevelFile(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const auto name = ThirtyCatLevel();
    if (!name) {
        state.SkipWithError("no shipped level has 30 cats");
        return;
    }
    const auto file = std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels" / *name;
    GameHarness game;
    game.RunUntilLevelStarted();
    std::size_t cats = 0;
    for (auto _ : state) {
        auto loaded = catnook::LevelFile::Load(file, "levels/" + *name);
        if (!loaded.layout) {
            state.SkipWithError(("levels/" + *name + " does not load").c_str());
            break;
        }
        const std::string id = loaded.layout->id;
        catnook::LevelScene::RegisterGameplay(game.engine().registry(), std::move(*loaded.layout));
        game.engine().scenes().LoadScene(id);
        game.Step();
        auto* lives = game.InScene<catnook::LevelLifeManager>();
        if (!lives || !lives->initialized || game.ActiveSceneName() != id) {
            state.SkipWithError("the level scene is not ready after one frame");
            break;
        }
        cats = game.InScene<catnook::FindManager>()->allFindPoints.size();
    }
    state.SetLabel(fmt::format("{}, {} cats, file to ready scene", *name, cats));
}
BENCHMARK(BM_LoadThirtyCatLevelFile)->Unit(benchmark::kMillisecond);

}  // namespace
