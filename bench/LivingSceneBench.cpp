// What living scenes cost the still frame: the largest level at 1080x1920, its camera still, with
// none or 30 live elements on screen (props that answer a tap, open and closed; smoke puffs,
// glints, flags and perched birds), the game clock running so every element animates; and the
// largest indoor level with its own life (steam puffs, flames, pendulums over their windows,
// second hands, motes, mice). Each is a cached sprite over the painted tiles, so the budget is
// the still frame's: 2 ms.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

// Level48 (or indoors Level40) with its own props and idle life replaced by `live` sprites in the
// start view: eight props (every other one to be opened), then smoke (three puffs each), glints,
// flags and birds; or indoors steam (three puffs), flames, pendulums (two sprites), second hands,
// motes and mice.
LevelLayout WithLiveElements(int live, bool indoor) {
    const std::string file = indoor ? "Level40.json" : "Level48.json";
    auto loaded =
        catnook::LevelFile::Load(std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels" / file, file);
    if (!loaded.layout) throw std::runtime_error("cannot read " + file);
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
             std::string(indoor ? "attic/" : "winter/") + kind,
             {-6.0f + 4.0f * static_cast<float>(i % 4), -10.0f + 7.0f * static_cast<float>(i / 4)},
             {2.6f, 2.2f},
             i % 2 == 1});
    }
    const std::vector<std::string> idle =
        indoor ? std::vector<std::string>{"steam", "flame", "pendulum", "clock", "motes", "mouse"}
               : std::vector<std::string>{"smoke", "shimmer", "flag", "birds"};
    for (std::size_t i = 0; sprites < live; ++i) {
        const std::string& kind = idle[i % idle.size()];
        // Pendulums and motes at their sizes in the attic: they are the largest sprites.
        const float size = kind == "pendulum" ? 3.4f : kind == "motes" ? 3.6f : 1.2f;
        level.idle.push_back(
            {kind,
             {-7.0f + 3.5f * static_cast<float>(i % 5), 2.0f + 3.0f * static_cast<float>(i / 5)},
             size});
        sprites += kind == "smoke" || kind == "steam" ? 3 : kind == "pendulum" ? 2 : 1;
    }
    return level;
}

void BM_SoftwareStillFrameLiveElements(benchmark::State& state) {
    const int live = static_cast<int>(state.range(0));
    const bool indoor = state.range(1) != 0;
    catnook::frontend::LevelArtHooks::Install();
    {
        catnook::testing::GameHarness::Options options;
        options.firstLevel = WithLiveElements(live, indoor);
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
    ->ArgNames({"live", "indoor"})
    ->Args({0, 0})
    ->Args({30, 0})
    ->Args({0, 1})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
