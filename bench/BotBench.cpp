// The play-bot's cost per level played headless without drawing: one iteration is one campaign
// level won from the menu (its menu visit, the level and the way back), the bot's waits stepped
// at frame speed as a headless run does. The frames stepped per level are a counter.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/bot/PlayBot.h"
#include "engine/core/Log.h"
#include "game/Scenes/ContentFolder.h"
#include "support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using catnook::testing::GameHarness;

long Won(const catnook::app::PlayBot& bot) {
    const auto& levels = bot.report().levels;
    return std::count_if(levels.begin(), levels.end(), [](const auto& level) { return level.won; });
}

void BM_BotLevelHeadless(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    auto loaded = catnook::ContentFolder::Load(CATNOOK_CONTENT_DIR);
    GameHarness::Options options;
    options.content = loaded.content;
    options.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"}};
    GameHarness game(std::move(options));
    engine::test::TempFolder data;
    catnook::app::BotOptions settings;
    catnook::app::PlayBot bot(settings, loaded.content, data.Path());
    long frames = 0;
    for (auto _ : state) {
        const long target = Won(bot) + 1;
        // An hour of game time is a level the bot cannot win.
        for (long frame = 0; Won(bot) < target; ++frame, ++frames) {
            if (frame > 60L * 3600) {
                state.SkipWithError(("the bot did not win the level within an hour of game time; in " +
                                     game.ActiveSceneName() + " after " + std::to_string(Won(bot)))
                                        .c_str());
                return;
            }
            bot.BeforeFrame(game.engine());
            game.Step();
        }
    }
    state.counters["frames_per_level"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
// The first two settings, in campaign order.
BENCHMARK(BM_BotLevelHeadless)->Iterations(16)->Unit(benchmark::kMillisecond);

}  // namespace
