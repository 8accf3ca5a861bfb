// What living scenes cost the still frame: the largest level at 1080x1920, its camera still, with
// none or 30 live elements on screen (props that answer a tap, open and closed; smoke puffs,
// glints, flags and perched birds), the game clock running so every element animates. Each is
// a cached sprite over the painted tiles, so the budget is the still frame's: 2 ms.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/ui/Screen.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/Renderer.h"
#include "game/Scenes/LevelFile.h"
#include "game/Systems/IdleSystem/IdleLife.h"
#include "game/Systems/InteractiveSystem/InteractiveProp.h"
#include "game/Systems/InteractiveSystem/InteractivePropManager.h"
#include "support/GameHarness.h"

namespace {

using catnook::LevelLayout;

// Level48 with its own props and idle life replaced by `live` sprites in the start view: eight
// props (every other one to be opened), then smoke (three puffs each), glints, flags and birds.
LevelLayout WithLiveElements(int live) {
    auto loaded = catnook::LevelFile::Load(
        std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels" / "Level48.json", "Level48.json");
    if (!loaded.layout) throw std::runtime_error("cannot read Level48");
    LevelLayout level = *loaded.layout;
    level.interactive.clear();
    level.idle.clear();
    for (auto& cat : level.points) cat.behind = -1;
    const char* kinds[] = {"door", "crate", "pile", "shutters", "awning", "bush"};
    int sprites = 0;
    for (int i = 0; i < 8 && sprites < live; ++i, ++sprites) {
        const char* kind = kinds[i % 6];
        level.interactive.push_back(
            {kind,
             std::string("winter/") + kind,
             {-6.0f + 4.0f * static_cast<float>(i % 4), -10.0f + 7.0f * static_cast<float>(i / 4)},
             {2.6f, 2.2f},
             i % 2 == 1});
    }
    const char* idle[] = {"smoke", "shimmer", "flag", "birds"};
    for (int i = 0; sprites < live; ++i) {
        const std::string kind = idle[i % 4];
        level.idle.push_back(
            {kind,
             {-7.0f + 3.5f * static_cast<float>(i % 5), 2.0f + 3.0f * static_cast<float>(i / 5)},
             1.2f});
        sprites += kind == "smoke" ? 3 : 1;
    }
    return level;
}

void BM_SoftwareStillFrameLiveElements(benchmark::State& state) {
    const int live = static_cast<int>(state.range(0));
    catnook::frontend::LevelArtHooks::Install();
    {
        catnook::testing::GameHarness::Options options;
        options.firstLevel = WithLiveElements(live);
        options.skipTutorial = true;
        options.prefs.push_back({"LookBehindSaves", R"({"isShowed":true})"});
        catnook::testing::GameHarness game(options);
        game.engine().scenes().SetThreadedPreparation(false);
        if (!game.RunUntilLevelStarted()) state.SkipWithError("level did not start");
        game.RunSeconds(3);
        if (auto* props = game.InScene<catnook::InteractivePropManager>())
            for (std::size_t i = 0; i < props->allProps.size(); i += 2) props->allProps[i]->Open();
        engine::Screen::SetSize(1080, 1920);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        {
            catnook::frontend::Renderer renderer(software, false);
            // The first frames paint and upload the art and every frame of the live elements.
            for (int i = 0; i < 90; ++i) {
                game.Step();
                renderer.Draw(game.engine().scenes());
            }
            for (auto _ : state) {
                state.PauseTiming();
                game.Step();
                state.ResumeTiming();
                renderer.Draw(game.engine().scenes());
                SDL_RenderPresent(software);
            }
            const auto* idle = game.InScene<catnook::IdleLife>();
            state.counters["idle_sprites"] = idle ? idle->LiveCount() : 0;
        }
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
    catnook::frontend::LevelArtHooks::Remove();
}
BENCHMARK(BM_SoftwareStillFrameLiveElements)
    ->ArgName("live")
    ->Arg(0)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
