// The bot report's long-run checks: memory compared over the first and last windows of won
// levels (the first level, which starts with the process, left out), and a run failing on any
// error line, unreopened save or missing events.

#include <gtest/gtest.h>

#include <vector>

#include "app/bot/BotReport.h"

namespace catnook::app::test {
namespace {

BotReport WonLevels(const std::vector<long>& peaks) {
    BotReport report;
    for (long kb : peaks) {
        BotLevelRecord level;
        level.won = true;
        level.setting = 0;
        level.peakRssKb = kb;
        level.saveReopened = level.eventsLogged = true;
        report.levels.push_back(level);
    }
    return report;
}

TEST(AppBotReportTest, MemoryIsComparedOverTheFirstAndLastThirds) {
    struct Case {
        std::vector<long> peaks;
        bool flat;
    } cases[] = {
        {{100, 100, 100, 105, 105, 105}, true},  // 5% up: within
        {{100, 200, 300}, true},                 // too short to judge
        {{100, 100, 100, 100, 106, 106}, false},
        {{100, 100, 200, 100, 100, 100, 100}, true},           // a spike in the middle is not growth
        {{40, 100, 100, 100, 100, 100, 100}, true},            // the first level grows from the start-up
        {{50, 80, 90, 96, 96, 96, 96, 97, 97, 97}, true},      // a warm-up that settles in the first third
        {{50, 80, 90, 96, 96, 96, 99, 100, 101, 102}, false},  // still climbing at the end
        {{}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.peaks));
        EXPECT_EQ(WonLevels(c.peaks).RssFlat(), c.flat);
        EXPECT_EQ(WonLevels(c.peaks).Passed(), c.flat);
    }
    // Levels not won (a failed attempt left behind) do not count.
    BotReport report = WonLevels({100, 100, 100, 100, 100});
    BotLevelRecord lost;
    lost.peakRssKb = 500;
    report.levels.push_back(lost);
    EXPECT_TRUE(report.RssFlat());
}

TEST(AppBotReportTest, AnyErrorLineOrUncheckedLevelFailsTheRun) {
    BotReport errors = WonLevels({100, 100, 100});
    errors.errorLines = 1;
    EXPECT_FALSE(errors.Passed());
    BotReport unsaved = WonLevels({100, 100, 100});
    unsaved.levels[1].saveReopened = false;
    EXPECT_FALSE(unsaved.Passed());
    BotReport unlogged = WonLevels({100, 100, 100});
    unlogged.levels[2].eventsLogged = false;
    EXPECT_FALSE(unlogged.Passed());
    EXPECT_FALSE(unlogged.Json().at("checks").at("passed").get<bool>());
}

}  // namespace
}  // namespace catnook::app::test
