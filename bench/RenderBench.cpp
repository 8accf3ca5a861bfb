// The desktop frontend's costs: painting a 30-cat level's art on one core, and a software-rendered
// 1080x1920 frame of that level with its HUD.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/CatPainter.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/LevelArtPainter.h"
#include "frontend/sdl/Renderer.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "support/GameHarness.h"

namespace {

using catnook::LevelLayout;

LevelLayout ThirtyCats() {
    LevelLayout level;
    const auto& poses = catnook::frontend::CatPainter::Poses();
    const auto& coats = catnook::frontend::CatPainter::Coats();
    for (int i = 0; i < 30; ++i) {
        const glm::vec2 at{-15.0f + static_cast<float>(i % 6) * 6.0f,
                           -19.0f + static_cast<float>(i / 6) * 9.0f};
        level.points.push_back({at, 1.5f, poses[static_cast<std::size_t>(i) % poses.size()],
                                coats[static_cast<std::size_t>(i) % coats.size()], 2.5f});
    }
    return level;
}

void BM_PaintThirtyCatLevel(benchmark::State& state) {
    const LevelLayout level = ThirtyCats();
    for (auto _ : state) benchmark::DoNotOptimize(catnook::frontend::LevelArtPainter::Paint(level));
}
BENCHMARK(BM_PaintThirtyCatLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// range(0): 0 the zoom holds still (pre-scaled art), 1 it changes every frame (a pinch).
void BM_SoftwareFrame1080x1920(benchmark::State& state) {
    const bool zooming = state.range(0) != 0;
    catnook::frontend::LevelArtHooks::Install();
    {
        catnook::testing::GameHarness::Options options;
        options.firstLevel = ThirtyCats();
        catnook::testing::GameHarness game(options);
        game.engine().scenes().SetThreadedPreparation(false);
        if (!game.RunUntilLevelStarted()) state.SkipWithError("level did not start");
        game.RunSeconds(3);

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
            0, engine::Screen::width(), engine::Screen::height(), 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        {
            catnook::frontend::Renderer renderer(software, false);
            // The first frame uploads the art; the steady state is what a player sees.
            renderer.Draw(game.engine().scenes());
            engine::Camera* camera = game.InScene<catnook::GameplayLevelCameraController>()->MainCamera();
            const float size = camera->orthographicSize;
            int frame = 0;
            for (auto _ : state) {
                if (zooming) camera->orthographicSize = size + static_cast<float>(++frame % 2) * 0.01f;
                renderer.Draw(game.engine().scenes());
                SDL_RenderPresent(software);
            }
        }
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
    catnook::frontend::LevelArtHooks::Remove();
}
BENCHMARK(BM_SoftwareFrame1080x1920)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
