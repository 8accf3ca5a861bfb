// The menu at rest on a software-rendered 1080x1920 screen, as a window runs it: each frame
// steps the game and is drawn only when it would look different from the last (the paw pattern
// behind the menu drifts by a pixel every other frame or so, the play button pulses). After two
// seconds what holds still is in the renderer's still layer. Counters: drawn_share (the frames
// drawn), draw_ms (one drawn frame), floor_ms (an opaque full-screen copy, measured in the same
// run) and ratio_to_floor (draw_ms over floor_ms).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "BlitFloor.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/Renderer.h"
#include "game/Scenes/GameBoot.h"
#include "support/GameHarness.h"

namespace {

using catnook::bench::BlitFloor;

void BM_SoftwareMenuFrameAtRest(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    catnook::testing::GameHarness::Options options;
    // Both tutorials done: no pointer bobs over the menu.
    options.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
                     {"MoveCameraTutorSaves", R"({"isCompleted":true})"}};
    catnook::testing::GameHarness game(std::move(options));
    if (!game.RunUntilScene(catnook::SceneNames::Menu, 5)) {
        state.SkipWithError("the menu did not open");
        return;
    }
    // The panels' entrances play out.
    game.RunSeconds(3);
    constexpr int kWidth = 1080, kHeight = 1920;
    engine::Screen::SetSize(kWidth, kHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    const double floor = BlitFloor::CopyMs(software, kWidth, kHeight);
    {
        catnook::frontend::Renderer renderer(software, true);
        // Two seconds of frames: what holds still settles into the renderer's still layer.
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
            renderer.Draw(game.engine().scenes());
        }
        long frames = 0, drawn = 0;
        BlitFloor::Clock::duration drawing{};
        for (auto _ : state) {
            game.Step();
            ++frames;
            if (!renderer.NeedsDraw(game.engine().scenes())) continue;
            const auto start = BlitFloor::Clock::now();
            renderer.Draw(game.engine().scenes());
            SDL_RenderPresent(software);
            drawing += BlitFloor::Clock::now() - start;
            ++drawn;
        }
        const double drawMs = drawn > 0 ? BlitFloor::Ms(drawing) / static_cast<double>(drawn) : 0;
        state.counters["drawn_share"] =
            static_cast<double>(drawn) / static_cast<double>(std::max(1L, frames));
        state.counters["draw_ms"] = drawMs;
        state.counters["floor_ms"] = floor;
        state.counters["ratio_to_floor"] = floor > 0 ? drawMs / floor : 0;
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    engine::Screen::Reset();
}
BENCHMARK(BM_SoftwareMenuFrameAtRest)->Unit(benchmark::kMillisecond);

}  // namespace
