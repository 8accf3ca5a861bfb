// The play-bot on the real binary: a fresh install played alike for a seed, a level failed and
// tried again until won, and a soak of 30 levels that must hold its memory flat, log no errors,
// leave a store that reopens with every save after each level and put every level's events in
// the event log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/app/CatnookProcess.h"
#include "tests/app/ServedContent.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

class AppBotRunTest : public ::testing::Test {
protected:
    void Prefs(const fs::path& data, const std::string& key, const std::string& value) {
        const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "set", key, value});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // A data folder past the tutorial, its progression saved as `progression`.
    fs::path SavedAt(const std::string& progression) {
        const fs::path data = sandbox_.Path() / "data";
        Prefs(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
        Prefs(data, "ProggressionSaves", progression);
        return data;
    }

    ProcessResult Bot(const fs::path& data, const fs::path& report, std::vector<std::string> more) {
        std::vector<std::string> args{"--headless", "--bot",       "--content-dir", served_.Folder().string(),
                                      "--data-dir", data.string(), "--bot-report",  report.string(),
                                      "--seconds",  "20000"};
        args.insert(args.end(), more.begin(), more.end());
        return catnook_.Run(args);
    }

    static nlohmann::json Read(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    engine::test::TempFolder sandbox_;
    ServedContent served_{sandbox_.Path()};
    CatnookProcess catnook_{sandbox_.Path()};
};

// After its level the bot replays it with new spots; the report sets each replay's time beside
// the level's own, and the campaign moves for the one campaign win only.
TEST_F(AppBotRunTest, ReplaysWithNewSpotsAreComparedWithTheLevelsOwnSpots) {
    const fs::path data =
        SavedAt(R"({"currentSettingIndex":0,"currentLevelIndex":4,"currentSumLevelIndex":4})");
    const fs::path report = sandbox_.Path() / "replays.json";
    const ProcessResult r =
        Bot(data, report, {"--seed", "5", "--bot-levels", "1", "--bot-replays", "2", "--date", "2027-01-04"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto json = Read(report);
    const auto& levels = json.at("levels");
    ASSERT_EQ(levels.size(), 3u) << levels;
    EXPECT_EQ(levels[0].at("level"), "Level05");
    for (int i : {1, 2}) {
        EXPECT_EQ(levels[i].at("level"), "Level05~replay");
        EXPECT_TRUE(levels[i].at("won").get<bool>());
    }
    const auto& replays = json.at("replays");
    ASSERT_EQ(replays.size(), 2u) << json;
    EXPECT_NE(replays[0].at("seed"), replays[1].at("seed"));
    EXPECT_EQ(replays[0].at("ownSpotsTimeToWin"), levels[0].at("timeToWin"));
    EXPECT_EQ(json.at("replayBalance").at("compared"), 2);
    EXPECT_GT(json.at("replayBalance").at("ratio").get<double>(), 0);
    const ProcessResult saved =
        catnook_.Run({"--data-dir", data.string(), "prefs", "get", "ProggressionSaves"});
    EXPECT_NE(saved.out.find("\"currentSumLevelIndex\":5"), std::string::npos) << saved.out;
}

class AppBotSoakTest : public AppBotRunTest {
protected:
    AppBotSoakTest() {
        // Under the address sanitizer freed memory waits in a quarantine of up to 256 MB: growth
        // of the sanitizer's, not the game's. A small one keeps the memory check about the game.
        const char* asan = std::getenv("ASAN_OPTIONS");
        catnook_.SetEnv("ASAN_OPTIONS",
                        (asan && *asan ? std::string(asan) + ":" : std::string()) + "quarantine_size_mb=8");
    }
};

TEST_F(AppBotRunTest, FreshInstallIsPlayedThroughTheTutorialAndMenuAlikeForASeed) {
    auto play = [&](const std::string& name, const std::string& seed) {
        const fs::path data = sandbox_.Path() / name;
        const fs::path report = sandbox_.Path() / (name + ".json");
        const ProcessResult r = Bot(data, report, {"--seed", seed, "--bot-levels", "2"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const ProcessResult saved =
            catnook_.Run({"--data-dir", data.string(), "prefs", "get", "ProggressionSaves"});
        EXPECT_NE(saved.out.find("\"currentSumLevelIndex\":2"), std::string::npos) << saved.out;
        // Everything but the memory and the wall time, which are the machine's.
        auto levels = Read(report).at("levels");
        for (auto& level : levels) {
            level.erase("peakRssKb");
            level.erase("wallSeconds");
        }
        return levels;
    };
    const auto first = play("a", "3");
    ASSERT_EQ(first.size(), 2u) << first;
    EXPECT_EQ(first[0].at("level"), "Level01");  // the tutorial level
    EXPECT_EQ(first[1].at("level"), "Level02");  // reached through the menu
    // The first level has no props; the second hides a cat behind one, which the bot opens.
    EXPECT_EQ(first[0].at("propTaps"), 0);
    EXPECT_GT(first[1].at("propTaps").get<int>(), 0);
    for (const auto& level : first) {
        EXPECT_TRUE(level.at("won").get<bool>());
        EXPECT_GT(level.at("timeToWin").get<double>(), 0);
        EXPECT_GE(level.at("taps").get<int>(), static_cast<int>(level.at("findTimes").size()));
    }
    EXPECT_EQ(play("b", "3"), first);
    EXPECT_NE(play("c", "4"), first);
}

// Past the wand's opening level, with ads: the wand's finds, the ads' outcomes and the bot's taps
// all come from the run's seed, so the whole report repeats but for the machine's memory and
// wall-clock figures.
TEST_F(AppBotRunTest, TheSameSeedFromTheSameSavesGivesTheSameReport) {
    const fs::path data =
        SavedAt(R"({"currentSettingIndex":1,"currentLevelIndex":0,"currentSumLevelIndex":8})");
    const fs::path again = sandbox_.Path() / "again";
    fs::copy(data, again, fs::copy_options::recursive);
    auto play = [&](const fs::path& folder) {
        const fs::path report = folder.string() + ".json";
        const ProcessResult r = Bot(folder, report, {"--seed", "1", "--bot-levels", "3"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        nlohmann::json played = Read(report);
        for (auto& level : played.at("levels")) {
            level.erase("peakRssKb");
            level.erase("wallSeconds");
        }
        played.erase("wallSecondsPerLevel");
        // The memory check's figures, and the verdict that takes them in.
        auto& checks = played.at("checks");
        for (auto& [key, value] : checks.items())
            if (key.find("rss") == 0) value = nullptr;
        checks.erase("passed");
        return played;
    };
    const nlohmann::json first = play(data);
    int wandUses = 0;
    for (const auto& level : first.at("levels")) wandUses += level.at("wandUses").get<int>();
    ASSERT_GT(wandUses, 0) << "the wand was never used; play more levels";
    EXPECT_EQ(play(again), first);
}

TEST_F(AppBotRunTest, EachTryAgainIsAnAttemptOfItsOwn) {
    // Missing often enough to run out of lives now and then, without ads: every fail screen is
    // answered with a try again, which rebuilds the level.
    const fs::path data =
        SavedAt(R"({"currentSettingIndex":0,"currentLevelIndex":4,"currentSumLevelIndex":4})");
    const fs::path report = sandbox_.Path() / "retries.json";
    const ProcessResult r = Bot(
        data, report, {"--seed", "5", "--bot-levels", "1", "--bot-miss-rate", "0.35", "--bot-ads", "off"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = r.out + r.err;
    int fails = 0;
    for (auto at = log.find("LevelFail 5"); at != std::string::npos; at = log.find("LevelFail 5", at + 1))
        ++fails;
    ASSERT_GT(fails, 0) << "the level was never failed; raise the miss rate";

    const auto levels = Read(report).at("levels");
    ASSERT_EQ(levels.size(), 1u) << levels;
    const auto& level = levels[0];
    EXPECT_EQ(level.at("level"), "Level05");
    EXPECT_TRUE(level.at("won").get<bool>());
    EXPECT_EQ(level.at("attempts").get<int>(), fails + 1);
    EXPECT_GE(level.at("livesLost").get<int>(), fails);
    // The finds are the winning attempt's, one per cat of the goal, in order.
    const auto& finds = level.at("findTimes");
    ASSERT_FALSE(finds.empty());
    for (std::size_t i = 1; i < finds.size(); ++i)
        EXPECT_LE(finds[i - 1].get<double>(), finds[i].get<double>());
    EXPECT_LE(finds.back().get<double>(), level.at("timeToWin").get<double>());
}

TEST_F(AppBotSoakTest, SoakOfThirtyLevelsHoldsFlat) {
    // From the third setting on: the first levels are smaller and the game's pools and caches grow
    // with the levels up to there, which is not a leak.
    const fs::path data =
        SavedAt(R"({"currentSettingIndex":2,"currentLevelIndex":2,"currentSumLevelIndex":18})");
    const fs::path report = sandbox_.Path() / "soak.json";
    // The date picks the day's daily puzzle: 1 January's is the first.
    const ProcessResult r = Bot(data, report, {"--seed", "11", "--bot-levels", "30", "--date", "2027-01-01"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;

    const auto soak = Read(report);
    EXPECT_TRUE(soak.at("checks").at("passed").get<bool>()) << soak.at("checks");
    EXPECT_EQ(soak.at("checks").at("errorLines"), 0);
    const auto& levels = soak.at("levels");
    ASSERT_EQ(levels.size(), 30u);
    // Today's daily puzzle (open from the tenth level), then the campaign where the save stood.
    EXPECT_EQ(levels[0].at("level"), "Daily1");
    EXPECT_EQ(levels[1].at("level"), "Level19");
    for (const auto& level : levels) {
        SCOPED_TRACE(level.at("level").get<std::string>());
        EXPECT_TRUE(level.at("won").get<bool>());
        EXPECT_TRUE(level.at("saveReopened").get<bool>());
        if (level.at("setting") >= 0) {
            EXPECT_TRUE(level.at("eventsLogged").get<bool>());
        }
    }
    const double first = soak.at("checks").at("rssFirstKb"), last = soak.at("checks").at("rssLastKb");
    EXPECT_LE(last, first * 1.05);
    // The summary draws a curve per setting played.
    std::ifstream svg(sandbox_.Path() / "soak.svg");
    std::stringstream text;
    text << svg.rdbuf();
    EXPECT_NE(text.str().find("<polyline"), std::string::npos);
}

}  // namespace
}  // namespace catnook::app::test
