// The desktop frontend's art costs on the shipped campaign's largest level (Level48: 40 cats on
// 56 x 88 world units), its 30-cat Level33, and synthetic levels of detailed SVG drawings (40 and
// 300 cats): preparing a level's art at load on one core, painting the tiles of its start view,
// a software-rendered 1080x1920 frame still and zooming, and the memory a window holds while the
// view roams the whole level (the largest level of every setting).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArtFixture.h"
#include "BlitFloor.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Screen.h"
#include "frontend/sdl/ArtTileCache.h"
#include "frontend/sdl/LevelArtHooks.h"
#include "frontend/sdl/LevelArtPainter.h"
#include "frontend/sdl/Renderer.h"
#include "game/Scenes/LevelFile.h"
#include "game/Systems/CameraSystem/GameplayLevelCameraController.h"
#include "game/UI/GameplayLevelUI/GameplayLevelCanvas.h"
#include "support/GameHarness.h"

namespace {

using catnook::LevelLayout;
using catnook::frontend::LevelArtPainter;
using catnook::frontend::PaintedLevelArt;

const catnook::bench::ArtFixture& Fixture() {
    static const catnook::bench::ArtFixture fixture;
    return fixture;
}

// "LevelNN" / "DailyN": a shipped level file; "fixtureN": the synthetic level with N cats.
LevelLayout BenchLevel(const std::string& name) {
    if (name.rfind("fixture", 0) == 0) return Fixture().Level(std::stoi(name.substr(7)));
    const std::string file = name + ".json";
    auto loaded =
        catnook::LevelFile::Load(std::filesystem::path(CATNOOK_CONTENT_DIR) / "levels" / file, file);
    if (!loaded.layout) throw std::runtime_error("cannot read level " + file);
    return *loaded.layout;
}

// Peak and current resident memory of this process, in MB.
double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

// The scene (its SVG files read) and the coarsest level painted whole: what a level's
// preparation step does before the level shows.
void BM_PrepareLevelArt(benchmark::State& state, const char* name) {
    const LevelLayout level = BenchLevel(name);
    for (auto _ : state) benchmark::DoNotOptimize(LevelArtPainter::Paint(level));
    const auto art = LevelArtPainter::Paint(level);
    state.counters["cats"] = static_cast<double>(level.points.size());
    state.counters["overview_Mtexels"] = art->Density(art->coarsest()) * art->Density(art->coarsest()) *
                                         level.bounds.width * level.bounds.height / 1e6;
}
BENCHMARK_CAPTURE(BM_PrepareLevelArt, Level33, "Level33")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrepareLevelArt, Level48, "Level48")->Unit(benchmark::kMillisecond);

// Every tile the start view needs at 1080x1920, painted on one core (the window spreads them
// over its workers while the coarsest level stands in).
void BM_PaintStartViewTiles(benchmark::State& state, const char* name) {
    const LevelLayout level = BenchLevel(name);
    const auto art = LevelArtPainter::Paint(level);
    const float zoom = 1920.0f / (2 * level.startLensSize);
    int lvl = 0;
    while (lvl < art->coarsest() && art->Density(lvl + 1) >= zoom) ++lvl;
    const float span = static_cast<float>(PaintedLevelArt::kTileTexels) / art->Density(lvl);
    const glm::vec2 half{1080 / zoom / 2, 1920 / zoom / 2};
    std::vector<catnook::frontend::TileKey> keys;
    for (int r = 0; r < art->Rows(lvl); ++r)
        for (int c = 0; c < art->Columns(lvl); ++c) {
            const auto w = art->TileWorld({lvl, c, r});
            if (w.x < level.cameraStart.x + half.x && w.x + w.width > level.cameraStart.x - half.x &&
                w.y < level.cameraStart.y + half.y && w.y + w.height > level.cameraStart.y - half.y)
                keys.push_back({lvl, c, r});
        }
    for (auto _ : state)
        for (auto key : keys) benchmark::DoNotOptimize(art->PaintTile(key, {}));
    state.counters["tiles"] = static_cast<double>(keys.size());
    state.counters["tile_texels"] = span * art->Density(lvl);
}
BENCHMARK_CAPTURE(BM_PaintStartViewTiles, Level48, "Level48")->Unit(benchmark::kMillisecond);

struct LevelOnScreen {
    LevelOnScreen(const LevelLayout& layout, glm::ivec2 size) {
        catnook::testing::GameHarness::Options options;
        options.firstLevel = layout;
        game = std::make_unique<catnook::testing::GameHarness>(options);
        catnook::frontend::LevelArtHooks::Install();
        game->engine().scenes().SetThreadedPreparation(false);
        ok = game->RunUntilLevelStarted();
        game->RunSeconds(3);
        engine::Screen::SetSize(size.x, size.y);
        surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        software = SDL_CreateSoftwareRenderer(surface);
        camera = game->InScene<catnook::GameplayLevelCameraController>()->MainCamera();
    }
    ~LevelOnScreen() {
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
        game.reset();
        catnook::frontend::LevelArtHooks::Remove();
    }
    std::unique_ptr<catnook::testing::GameHarness> game;
    bool ok = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* software = nullptr;
    engine::Camera* camera = nullptr;
};

// range(0): 0 the zoom holds still (pre-scaled art), 1 it changes every frame (a pinch), 2 it
// changes every other frame (a pinch whose steps hold a frame: each held frame scales the view's
// tiles to the zoom again).
// range(1): texels per screen pixel x 100 of the level of detail a still view draws, 100 to 199;
// the zoom is set to give it (a pinch passes every ratio; 141 is the most a zooming frame reads);
// 0 keeps the level's start zoom.
// With a ratio, floor_ms is an opaque full-screen copy scaled from that many texels a pixel, and
// ratio_to_floor the frame over it.
void BM_SoftwareFrame1080x1920(benchmark::State& state, const char* name) {
    const auto mode = state.range(0);
    const LevelLayout layout = BenchLevel(name);
    LevelOnScreen level(layout, {1080, 1920});
    if (!level.ok) state.SkipWithError("level did not start");
    {
        catnook::frontend::Renderer renderer(level.software, false);
        if (state.range(1) > 0) {
            const auto art = PaintedLevelArt::For(level.game->ActiveSceneName());
            const float ratio = static_cast<float>(state.range(1)) / 100.0f;
            // The finest level of detail whose ratio falls in the level's zoom range.
            for (int lvl = 0; lvl <= art->coarsest(); ++lvl) {
                const float size = 1920.0f / 2 / (art->Density(lvl) / ratio);
                if (size < layout.minMaxLensOncoSize.x || size > layout.minMaxLensOncoSize.y) continue;
                level.camera->orthographicSize = size;
                break;
            }
        }
        // The first frames paint and upload the art; the steady state is what a player sees.
        renderer.Draw(level.game->engine().scenes());
        renderer.Draw(level.game->engine().scenes());
        const float size = level.camera->orthographicSize;
        int frame = 0;
        catnook::bench::BlitFloor::Clock::duration drawing{};
        for (auto _ : state) {
            const auto start = catnook::bench::BlitFloor::Clock::now();
            ++frame;
            if (mode == 1) level.camera->orthographicSize = size - static_cast<float>(frame % 2) * 0.001f;
            if (mode == 2) level.camera->orthographicSize = size - static_cast<float>(frame / 2 % 2) * 0.01f;
            renderer.Draw(level.game->engine().scenes());
            SDL_RenderPresent(level.software);
            drawing += catnook::bench::BlitFloor::Clock::now() - start;
        }
        state.counters["camera_size"] = size;
        if (state.range(1) > 0) {
            const double frameMs =
                catnook::bench::BlitFloor::Ms(drawing) /
                static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
            const float ratio = static_cast<float>(state.range(1)) / 100.0f;
            const double floor = catnook::bench::BlitFloor::CopyMs(
                level.software, static_cast<int>(1080 * ratio), static_cast<int>(1920 * ratio));
            state.counters["floor_ms"] = floor;
            state.counters["ratio_to_floor"] = floor > 0 ? frameMs / floor : 0;
        }
    }
}
BENCHMARK_CAPTURE(BM_SoftwareFrame1080x1920, Level48, "Level48")
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 101})
    ->Args({1, 141})
    ->Args({1, 199})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareFrame1080x1920, fixture40, "fixture40")
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 141})
    ->Args({1, 199})
    ->Unit(benchmark::kMillisecond);

// The still frame of the largest level with its level canvas (counters, hint and settings
// buttons, combo and the hidden end screens) switched on or off: the HUD's own drawing cost is
// the difference. range(0): 1 the HUD drawn, 0 its canvas deactivated.
void BM_SoftwareStillFrameHud(benchmark::State& state) {
    LevelOnScreen level(BenchLevel("Level48"), {1080, 1920});
    auto* canvas = level.game->InScene<catnook::GameplayLevelCanvas>();
    if (!level.ok || !canvas) {
        state.SkipWithError("level did not start");
        return;
    }
    canvas->gameObject().SetActive(state.range(0) != 0);
    catnook::frontend::Renderer renderer(level.software, false);
    renderer.Draw(level.game->engine().scenes());
    renderer.Draw(level.game->engine().scenes());
    for (auto _ : state) {
        renderer.Draw(level.game->engine().scenes());
        SDL_RenderPresent(level.software);
    }
}
BENCHMARK(BM_SoftwareStillFrameHud)->ArgName("hud")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A window's renderer while the view sweeps the whole level at the start zoom and at the closest
// one, tiles painted in the background. Run each alone, peak_rss_MB is the process's:
//   for l in Level08 Level16 Level24 Level32 Level40 Level48 Daily7 fixture300; do
//     catnook_bench --benchmark_filter=BM_WindowMemoryRoamingTheLevel/$l; done
// start_rss_MB is the process with the level started, before the sweep. Also the texels per
// screen pixel at the closest zoom on a 1440x3120 screen.
void BM_WindowMemoryRoamingTheLevel(benchmark::State& state, const char* name) {
    const LevelLayout layout = BenchLevel(name);
    LevelOnScreen level(layout, {1080, 1920});
    if (!level.ok) state.SkipWithError("level did not start");
    state.counters["start_rss_MB"] = StatusMb("VmRSS:");
    const engine::Rect& b = layout.bounds;
    for (auto _ : state) {
        catnook::frontend::Renderer renderer(level.software, true);
        auto& transform = level.camera->gameObject().transform();
        const glm::vec3 start = transform.position();
        for (float size : {layout.startLensSize, layout.minMaxLensOncoSize.x}) {
            level.camera->orthographicSize = size;
            for (float y = b.y + size; y <= b.y + b.height - size; y += 5)
                for (float x = b.x + size * 0.5f; x <= b.x + b.width - size * 0.5f; x += 10) {
                    transform.SetPosition({x, y, start.z});
                    for (int frame = 0; frame < 4; ++frame) {
                        renderer.Draw(level.game->engine().scenes());
                        SDL_Delay(2);
                    }
                }
        }
        transform.SetPosition(start);
    }
    state.counters["peak_rss_MB"] = StatusMb("VmHWM:");
    state.counters["rss_MB"] = StatusMb("VmRSS:");

    // The closest zoom on the tallest phone.
    engine::Screen::SetSize(1440, 3120);
    SDL_Surface* tall = SDL_CreateRGBSurfaceWithFormat(0, 1440, 3120, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(tall);
    {
        const auto art = PaintedLevelArt::For(level.game->ActiveSceneName());
        catnook::frontend::ArtTileCache tiles(software, true, true);
        tiles.Use(art, false);
        const float zoom = 3120.0f / (2 * layout.minMaxLensOncoSize.x);
        tiles.Draw({-540, -1000, layout.bounds.width * zoom, layout.bounds.height * zoom}, zoom, true);
        state.counters["closest_texels_per_pixel"] = art->Density(tiles.level()) / zoom;
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(tall);
}
// The largest level of each setting, the largest daily level, and the 300-cat level.
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Level08, "Level08")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Level16, "Level16")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Level24, "Level24")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Level32, "Level32")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Level40, "Level40")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Level48, "Level48")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, Daily7, "Daily7")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowMemoryRoamingTheLevel, fixture300, "fixture300")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
