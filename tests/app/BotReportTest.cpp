// The bot report's long-run checks: memory compared over the first and last windows of won
// levels (the first level, which starts with the process, left out, and each setting's first
// level, which loads its art, not counted as growth), sound voices that must not pile up, and a
// run failing on any error line, unreopened save or missing events.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// A campaign of `settings` settings of eight levels, played `levels` levels from the start and
// round again; `rss` gives the memory of the n-th level played in its setting's visit.
BotReport Campaign(
    int settings, int levels, const std::function<long(int played, int setting)>& rss,
    const std::function<int(int played)>& voices = [](int) { return 3; }) {
    BotReport report;
    for (int played = 0; played < levels; ++played) {
        BotLevelRecord level;
        level.won = level.saveReopened = level.eventsLogged = true;
        level.setting = played / 8 % settings;
        level.indexInSetting = played % 8;
        level.peakRssKb = rss(played, level.setting);
        level.peakVoices = voices(played);
        report.levels.push_back(level);
    }
    return report;
}

TEST(AppBotReportTest, ArtLoadedOncePerSettingIsNotGrowthButALeakIs) {
    // Each setting's art raises the memory once, at its first level, and it stays (caches kept
    // across settings), as in a fresh install's first levels.
    auto settingsArt = [](int played, int setting) {
        const int seen = std::min(played / 8, 5);
        return 70000L + 18000L * std::max(seen, setting) + (played % 3) * 100;
    };
    struct Case {
        const char* name;
        int levels;
        std::function<long(int, int)> rss;
        bool flat;
    } cases[] = {
        {"a fresh ten-level run into the second setting", 10, settingsArt, true},
        {"a run through every setting", 48, settingsArt, true},
        {"a long run round the campaign", 500, settingsArt, true},
        {"a slow leak over a long run", 500,
         [&](int played, int setting) { return settingsArt(played, setting) + played * 40L; }, false},
        {"a leak over one pass through the settings", 48,
         [&](int played, int setting) { return settingsArt(played, setting) + played * 1000L; }, false},
        {"a leak within the first setting", 8, [](int played, int) { return 70000L + played * 1500L; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BotReport report = Campaign(6, c.levels, c.rss);
        EXPECT_EQ(report.RssFlat(), c.flat);
        EXPECT_EQ(report.Passed(), c.flat);
        EXPECT_EQ(report.Json().at("checks").at("rssFlat").get<bool>(), c.flat);
    }
}

TEST(AppBotReportTest, VoicesPilingUpFailTheRun) {
    auto flatRss = [](int, int) { return 100000L; };
    struct Case {
        const char* name;
        int levels;
        std::function<int(int)> voices;
        bool flat;
    } cases[] = {
        {"the music and a few sounds", 48, [](int played) { return 3 + played % 2; }, true},
        {"one more with the first level", 48, [](int played) { return played == 0 ? 6 : 3; }, true},
        // A loop left playing by each setting's menu visit: one more voice every eight levels.
        {"a loop left behind per setting", 48, [](int played) { return 3 + played / 8; }, false},
        {"one left behind per level", 12, [](int played) { return 3 + played; }, false},
        {"too short to tell", 3, [](int played) { return 3 + 10 * played; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BotReport report = Campaign(6, c.levels, flatRss, c.voices);
        EXPECT_EQ(report.VoicesFlat(), c.flat);
        EXPECT_EQ(report.Passed(), c.flat);
        EXPECT_EQ(report.Json().at("checks").at("voicesFlat").get<bool>(), c.flat);
    }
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
