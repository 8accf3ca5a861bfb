// The daily puzzle as a player plays it with the catnook executable on a set date: the menu's
// daily button, the play window, a win by taps, the menu's completed face and the stored day;
// the same date again cannot start it.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/CatnookProcess.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// The first of January gives the first entry of the rotation.
constexpr const char* kDate = "2027-01-01";
constexpr double kLevelStarts = 14;

class AppDailyRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten campaign levels won: the puzzle is open.
        Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
        Prefs("ProggressionSaves",
              R"({"currentSettingIndex":1,"currentLevelIndex":2,"currentSumLevelIndex":10})");
    }

    void Prefs(const std::string& key, const std::string& value) {
        const ProcessResult r = catnook_.Run({"--data-dir", data_.string(), "prefs", "set", key, value});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    nlohmann::json Play(const fs::path& data, const std::string& script, double seconds, ProcessResult& r,
                        const std::vector<std::string>& more = {}) {
        const fs::path file = sandbox_.Path() / "play.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{
            "--headless",    "--data-dir", data.string(),           "--date",   kDate,         "--time",
            "10:00",         "--seconds",  std::to_string(seconds), "--script", file.string(), "--report",
            report_.string()};
        args.insert(args.end(), more.begin(), more.end());
        r = catnook_.Run(args);
        std::ifstream in(report_);
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    static constexpr const char* kOpen = "at 3 press dailyLevelUI/openButton\nat 3.5 press playButton\n";

    // The day's level as it starts, from a run that only enters it (its saves are thrown away).
    nlohmann::json LookAtTheLevel() {
        const fs::path look = sandbox_.Path() / "look";
        fs::copy(data_, look, fs::copy_options::recursive);
        ProcessResult r;
        const nlohmann::json level = Play(look, kOpen, kLevelStarts, r);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return level;
    }

    static bool Listed(const nlohmann::json& report, const std::string& button) {
        for (const auto& name : report.at("buttons"))
            if (name.get<std::string>().find(button) != std::string::npos) return true;
        return false;
    }

    engine::test::TempFolder sandbox_;
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppDailyRunTest, WonOnceThenCompletedForTheDay) {
    const std::string open = kOpen;
    ProcessResult r;
    // Where the day's cats are.
    const nlohmann::json level = LookAtTheLevel();
    ASSERT_EQ(level.at("level"), "Daily1") << level;
    EXPECT_LT(level.at("timeLeft").get<double>(), 240) << "the countdown runs";

    std::ostringstream script;
    script << open;
    double at = kLevelStarts;
    for (const auto& point : level.at("points")) {
        // A cat behind a prop: the first tap opens the prop, the second finds the cat.
        for (int tap = point.contains("behind") ? 2 : 1; tap > 0; --tap) {
            script << "at " << at << " tapworld " << point.at("position")[0] << " " << point.at("position")[1]
                   << "\n";
            at += 0.25;
        }
    }
    // The win screen's 2 s and the menu's load, then the hint reward's claim.
    script << "at " << at + 4 << " press claimButton\n";
    const nlohmann::json won = Play(data_, script.str(), at + 6, r);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(won.at("scene"), "Menu") << won;
    EXPECT_EQ(won.at("daily"),
              (nlohmann::json{{"isClosed", false}, {"isTodayCompleted", true}, {"level", "Daily1"}}));
    EXPECT_TRUE(Listed(won, "completedButton")) << won.at("buttons");
    const auto record = nlohmann::json::parse(won.at("prefs").at("DailySaves").get<std::string>());
    EXPECT_EQ(record.at("lastCompletedDate"), kDate);
    EXPECT_EQ(record.at("lastCompletedDay"), 1);
    // The campaign has not moved.
    const auto place = nlohmann::json::parse(won.at("prefs").at("ProggressionSaves").get<std::string>());
    EXPECT_EQ(place.at("currentSumLevelIndex"), 10);

    // The same day again: the button shows its completed face and cannot open the level.
    const nlohmann::json again = Play(data_, open, 6, r);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("openButton"), std::string::npos) << r.err;
    EXPECT_EQ(again.at("scene"), "Menu");
    EXPECT_EQ(again.at("daily").at("isTodayCompleted"), true);
}

// The countdown runs out; a rewarded ad on the time-out screen gives a minute more.
TEST_F(AppDailyRunTest, TimeOutThenAnAdsExtraMinute) {
    // The rate popup comes up mid-level after three minutes and takes the taps until dismissed.
    const std::string script =
        "at 3 press dailyLevelUI/openButton\nat 3.5 press playButton\nat 200 press cancelButton\n"
        "at 262 press watchRVButton\n";
    ProcessResult r;
    const nlohmann::json report = Play(data_, script, 285, r, std::vector<std::string>{"--ad-fill", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(report.at("scene"), "Daily1");
    EXPECT_EQ(report.at("ads").at("rewarded"), 1);
    // The run's seconds include the ad's 15, under which the game clock stands still: the minute
    // starts when it closes and has run 8 s by the end.
    const double left = report.at("timeLeft").get<double>();
    EXPECT_GT(left, 45);
    EXPECT_LE(left, 60);
    for (const auto& text : report.at("texts")) EXPECT_NE(text, "Time's up!");
}

// A window or popup over the menu takes every tap around its card: the report lists only its own
// buttons, and a press on a button under it fails, saying what covers it.
TEST_F(AppDailyRunTest, WhatAWindowCoversIsNeitherListedNorPressed) {
    struct Case {
        const char* what;
        const char* opens;
        const char* listed;  // the window's own button
        const char* cover;   // named in the error
    } cases[] = {
        {"daily window", "at 3 press dailyLevelUI/openButton\n", "playButton", "DailyPlayUI/content"},
        {"consent popup", "at 3 sdk ShowGDPRPopup\n", "acceptButton", "[GdprPopup]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProcessResult r;
        const nlohmann::json report =
            Play(data_, std::string(c.opens) + "at 4 press playLevelButton\n", 6, r);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("press: \"playLevelButton\" is covered"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.cover), std::string::npos) << r.err;
        EXPECT_EQ(report.at("scene"), "Menu");
        EXPECT_TRUE(Listed(report, c.listed)) << report.at("buttons");
        EXPECT_FALSE(Listed(report, "playLevelButton")) << report.at("buttons");
        EXPECT_FALSE(Listed(report, "dailyLevelUI")) << report.at("buttons");
    }
}

// Out of lives and then out of time: the time-out screen lies over the lives' one. Only its
// buttons are listed, and the revive hidden under "+60 seconds" cannot be pressed.
TEST_F(AppDailyRunTest, UnderTheTimeOutScreenTheLivesScreenCannotBePressed) {
    const nlohmann::json level = LookAtTheLevel();
    ASSERT_TRUE(level.contains("points")) << level;
    // A spot of the scene clear of every cat and of every prop that answers a tap (which is no miss).
    std::optional<glm::vec2> empty;
    for (float x = -10; x <= 10 && !empty; x += 2.5f)
        for (float y = -10; y <= 10 && !empty; y += 2.5f) {
            bool clear = true;
            for (const auto& p : level.at("points"))
                clear = clear &&
                        std::hypot(p.at("position")[0].get<float>() - x,
                                   p.at("position")[1].get<float>() - y) > p.at("radius").get<float>() + 1;
            if (level.contains("interactive"))
                for (const auto& prop : level.at("interactive").at("onScreen"))
                    clear = clear && (std::abs(prop.at("at")[0].get<float>() - x) >
                                          prop.at("size")[0].get<float>() / 2 + 1 ||
                                      std::abs(prop.at("at")[1].get<float>() - y) >
                                          prop.at("size")[1].get<float>() / 2 + 1);
            if (clear) empty = glm::vec2{x, y};
        }
    ASSERT_TRUE(empty);
    std::ostringstream script;
    script << kOpen;
    for (int i = 0; i < 6; ++i)
        script << "at " << kLevelStarts + 0.5 * i << " tapworld " << empty->x << " " << empty->y << "\n";
    script << "at 262 press FailUI/watchRVButton\n";
    ProcessResult r;
    const nlohmann::json report = Play(data_, script.str(), 265, r);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("press: \"FailUI/watchRVButton\" is covered"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("TimeFailUI"), std::string::npos) << r.err;
    std::vector<std::string> buttons;
    for (const auto& name : report.at("buttons")) buttons.push_back(name.get<std::string>());
    EXPECT_EQ(buttons, (std::vector<std::string>{"tryAgainButton", "watchRVButton"}));
    EXPECT_EQ(report.at("lives"), 0);
    EXPECT_EQ(report.at("timeLeft"), 0);
}

// The harness pins a run's date unless told not to; a run without --date is on the system's clock.
TEST_F(AppDailyRunTest, ARunWithoutADateIsOnTheSystemClock) {
    std::ifstream in(fs::path(CATNOOK_CONTENT_DIR) / "daily.json");
    const auto rotation = nlohmann::json::parse(in).at("levels");
    ASSERT_FALSE(rotation.empty());
    const auto entryOfToday = [&] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return rotation.at(static_cast<std::size_t>(local.tm_yday) % rotation.size()).at("levelScene");
    };
    const auto menu = [&](CatnookProcess& catnook) {
        const ProcessResult r = catnook.Run(
            {"--headless", "--data-dir", data_.string(), "--seconds", "4", "--report", report_.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::ifstream report(report_);
        return nlohmann::json::parse(report, nullptr, /*allow_exceptions=*/false).at("daily").at("level");
    };
    EXPECT_EQ(menu(catnook_), rotation.at(0).at("levelScene")) << "pinned to the first of January";

    CatnookProcess realClock(sandbox_.Path());
    realClock.UseRealClock();
    const auto before = entryOfToday();
    const auto shown = menu(realClock);
    // A run that crosses midnight may show either day's.
    if (shown != before) {
        EXPECT_EQ(shown, entryOfToday());
    }
}

}  // namespace
}  // namespace catnook::app::test
