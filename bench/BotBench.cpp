// The play-bot's cost per level played headless without drawing: one iteration is one level won
// from the menu (its menu visit, the level and the way back), the bot's waits stepped at frame
// speed as a headless run does. The frames stepped per level are a counter. As in a command-line
// run, ads come from the simulated network: without them the bot has no wand and no extra hints,
// and a large timed daily puzzle runs out of time attempt after attempt. The harness pins the date,
// so every run meets the same daily puzzle.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>

#include "app/bot/PlayBot.h"
#include "engine/core/Log.h"
#include "game/Scenes/ContentFolder.h"
#include "outside/mediation/SimulatedMediation.h"
#include "outside/mediation/SimulatedMediationSettings.h"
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
    // Each setting's levels from its first, eight levels apart in the campaign.
    const auto setting = state.range(0);
    options.prefs = {{"FirstInTutorialSaves", R"({"isCompleted":true})"},
                     {"ProggressionSaves", fmt::format(R"({{"currentSettingIndex":{},"currentLevelIndex":0,)"
                                                       R"("currentSumLevelIndex":{}}})",
                                                       setting, 8 * setting)}};
    options.mediation = std::make_shared<catnook::outside::SimulatedMediation>(
        catnook::outside::SimulatedMediationSettings::Load(std::string(CATNOOK_CONTENT_DIR) +
                                                           "/publisher/mediation.json"));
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
                state.SkipWithError(
                    ("the bot did not win " + game.ActiveSceneName() + " within an hour of game time")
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
// A setting's eight levels (from the third setting on, today's daily puzzle first), per setting.
BENCHMARK(BM_BotLevelHeadless)->DenseRange(0, 5)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
