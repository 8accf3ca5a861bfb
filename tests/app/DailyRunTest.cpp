// The daily puzzle as a player plays it with the catnook executable on a set date: the menu's
// daily button, the play window, a win by taps, the menu's completed face and the stored day;
// the same date again cannot start it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/CatnookProcess.h"
#include "tests/app/TempFolder.h"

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

    static bool Listed(const nlohmann::json& report, const std::string& button) {
        for (const auto& name : report.at("buttons"))
            if (name.get<std::string>().find(button) != std::string::npos) return true;
        return false;
    }

    TempFolder sandbox_;
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppDailyRunTest, WonOnceThenCompletedForTheDay) {
    const std::string open = "at 3 press dailyLevelUI/openButton\nat 3.5 press playButton\n";
    ProcessResult r;
    // Where the day's cats are, from a run that only enters the level (its saves are thrown away).
    const fs::path look = sandbox_.Path() / "look";
    fs::copy(data_, look, fs::copy_options::recursive);
    const nlohmann::json level = Play(look, open, kLevelStarts, r);
    ASSERT_EQ(r.exitCode, 0) << r.err;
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
    const std::string script =
        "at 3 press dailyLevelUI/openButton\nat 3.5 press playButton\nat 262 press watchRVButton\n";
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

}  // namespace
}  // namespace catnook::app::test
