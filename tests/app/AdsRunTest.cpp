// Ads in a headless run over the simulated network: a lost first level revived by a rewarded ad
// and then won, with the ad events in the event log in order; with no fill the player stays on
// the fail screen.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/Scenes/GameBoot.h"
#include "tests/app/CatnookProcess.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Runs the game binary headless with timed input scripts and checks ads through what the run
// leaves behind: exit code, stderr, the JSON report and the event log. SetUp marks the tutorial
// done in two data folders, "data" for the run under test and "look" for a scouting run. The
// scouting run supplies the cat positions, from which a script of misses, and in one test of
// finds, is built. Report and script files are reused, so a report must be read before the next
// run replaces it.
class AppAdsRunTest : public ::testing::Test {
protected:
    // A returning player, past the tutorial: the first level is opened from the menu.
    void SetUp() override {
        // "look" gets its own saves so that the scouting run adds nothing to the event log in
        // data_, which the tests compare exactly.
        for (const fs::path& data : {data_, sandbox_.Path() / "look"}) {
            const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "set",
                                                  "FirstInTutorialSaves", R"({"isCompleted":true})"});
            // A fatal failure in SetUp makes gtest skip the test body, so no test plays from a
            // half-prepared folder.
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
    }
    // Ends in a newline because LoseAndWatch appends further script lines straight after it.
    static constexpr const char* kPlay = "at 2.5 press playLevelButton\n";
    // When the level, entered from the menu, has zoomed in and takes taps.
    static constexpr double kLevelStarted = 6;

    nlohmann::json ReadReport() const {
        std::ifstream in(report_);
        // EXPECT, not ASSERT: gtest's fatal assertions return void and cannot be used in a
        // function with a result.
        EXPECT_TRUE(in) << "no report at " << report_;
        // Malformed text gives a discarded value instead of throwing here; the callers' at() then
        // throws on it, which gtest reports as a failure.
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }
    // The named events of a data folder's events.jsonl, in order.
    static std::vector<nlohmann::json> EventLines(const fs::path& data) {
        // A missing log gives an empty list, so a test that expects no events cannot tell that
        // from a log without them.
        std::vector<nlohmann::json> events;
        std::ifstream in(data / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            // Lines that do not parse, or have no name, are dropped. Callers rely on this when
            // they index "name" on a const event without checking.
            if (json.is_object() && json.contains("name")) events.push_back(std::move(json));
        }
        return events;
    }
    std::vector<std::string> AdEvents() const {
        // level_complete is kept among the ad events so that a test can show the win came after
        // the ad closed.
        std::vector<std::string> names;
        for (const auto& event : EventLines(data_)) {
            const auto name = event["name"].get<std::string>();
            if (name.starts_with("int_") || name.starts_with("rew_") || name == "level_complete")
                names.push_back(name);
        }
        return names;
    }

    // Five misses away from every cat of the first level, then the fail screen's watch button.
    std::string LoseAndWatch(const nlohmann::json& points, double& at) const {
        // Advances the caller's clock as it writes. From 6 the misses fall at 6, 6.5 and so on to
        // 8.5, the loop leaves 9, and the button is pressed at 10.5, where `at` stays for the
        // caller to go on from.
        std::ostringstream script;
        script << kPlay;
        // Six, as the first may land before the level takes taps; the fail screen ignores the rest.
        for (int i = 0; i < 6; ++i, at += 0.5) script << "at " << at << " tapworld 2 2\n";
        // Leaves time for the fail screen to come up before its button is pressed.
        at += 1.5;
        script << "at " << at << " press watchRVButton\n";
        // Guards the fixed tap spot: if a cat's circle reached (2, 2), the taps would find it
        // instead of costing lives.
        for (const auto& point : points)
            EXPECT_GT(std::hypot(point.at("position")[0].get<double>() - 2,
                                 point.at("position")[1].get<double>() - 2),
                      point.at("radius").get<double>());
        return script.str();
    }

    nlohmann::json FirstLevelPoints() {
        const fs::path script = sandbox_.Path() / "look.txt";
        // The temporary stream closes at the end of the statement, so the script is fully on disk
        // before the process starts.
        std::ofstream(script) << kPlay;
        // Stops at the moment the level takes taps and reads the cat positions from the report, so
        // the tests hold no coordinates of their own.
        const ProcessResult r = catnook_.Run({"--headless", "--data-dir", (sandbox_.Path() / "look").string(),
                                              "--seconds", std::to_string(kLevelStarted), "--script",
                                              script.string(), "--report", report_.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadReport().at("points");
    }

    // Must stay the first member: the paths and the process below are initialised from it in
    // declaration order, and it is destroyed after them.
    engine::test::TempFolder sandbox_;
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppAdsRunTest, LostLevelRevivedByARewardedAdIsThenWon) {
    const nlohmann::json points = FirstLevelPoints();
    double at = kLevelStarted;
    std::string script = LoseAndWatch(points, at);
    at += 1;  // game time stands still while the ad is up
    for (const auto& point : points) {
        // dump() writes the coordinates with enough digits to read back as the same number, where
        // to_string would cut them to six decimals.
        script += "at " + std::to_string(at) + " tapworld " + point.at("position")[0].dump() + " " +
                  point.at("position")[1].dump() + "\n";
        at += 0.25;
    }
    const fs::path scriptFile = sandbox_.Path() / "play.txt";
    std::ofstream(scriptFile) << script;

    // `at` is now a quarter second past the last tap; the 8 seconds more let the win play out and
    // the menu come back.
    const ProcessResult r =
        catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", std::to_string(at + 8),
                      "--script", scriptFile.string(), "--report", report_.string(), "--ad-fill", "1",
                      "--ad-latency", "0.5", "--ad", "rewardedSeconds=2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json report = ReadReport();
    EXPECT_EQ(report.at("scene"), SceneNames::Menu) << report;
    EXPECT_EQ(report.at("ads").at("rewarded"), 1) << report;
    EXPECT_EQ(report.at("ads").at("interstitials"), 0) << report;  // below the game's level threshold

    // Fetch and load events are left out because their timing depends on the simulated network;
    // the rest must match exactly, so a repeated or extra ad event fails too.
    std::vector<std::string> shown;
    for (const auto& name : AdEvents())
        if (name != "int_fetch" && name != "int_loaded" && name != "rew_fetch" && name != "rew_loaded")
            shown.push_back(name);
    EXPECT_EQ(shown, (std::vector<std::string>{"rew_start", "rew_paid", "rew_shown", "rew_closed",
                                               "level_complete"}));
    const auto all = AdEvents();
    ASSERT_GE(all.size(), 2u);
    // Both prefixes, "int_" and "rew_", are four characters long, so either kind of ad may be the
    // first to load.
    EXPECT_EQ(all[0].substr(4), "fetch");  // loads begin before anything shows
}

TEST_F(AppAdsRunTest, WithNoFillTheWarningShowsAndTheFailScreenStays) {
    const nlohmann::json points = FirstLevelPoints();
    double at = kLevelStarted;
    const fs::path scriptFile = sandbox_.Path() / "play.txt";
    std::ofstream(scriptFile) << LoseAndWatch(points, at);

    // Zero fill is a normal outcome, not an error: the run still exits with 0, and the refusal
    // shows only in the warning, the lives and the counts.
    const ProcessResult r =
        catnook_.Run({"--headless", "--data-dir", data_.string(), "--seconds", std::to_string(at + 3),
                      "--script", scriptFile.string(), "--report", report_.string(), "--ad-fill", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("No ads available!"), std::string::npos) << r.err;
    const nlohmann::json report = ReadReport();
    EXPECT_EQ(report.at("lives"), 0) << report;
    EXPECT_EQ(report.at("ads").at("rewarded"), 0);
    for (const auto& name : AdEvents()) EXPECT_NE(name, "rew_start");
}

TEST_F(AppAdsRunTest, PlayClickShowsAnInterstitialOnlyFromTheGamesLevelThreshold) {
    // A device past the start window, on the menu after it has closed: the play button's
    // placement shows an interstitial once enough campaign levels are won.
    struct Case {
        // The two cases sit on either side of the threshold: nine wins show nothing, ten show one
        // interstitial.
        int levelsWon;
        int interstitials;
    } cases[] = {{9, 0}, {10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelsWon);
        // A folder per case keeps the first case's saves and events out of the second's. SetUp did
        // not prepare these folders, so the tutorial save is written again.
        const fs::path data = sandbox_.Path() / ("won" + std::to_string(c.levelsWon));
        // Only the first list names its type; the element type is deduced from it. With setting
        // index 1, the level index is the total less the first setting's eight levels: 10 won
        // gives index 2.
        for (const std::vector<std::string>& set :
             {std::vector<std::string>{"FirstInTutorialSaves", R"({"isCompleted":true})"},
              {"ProggressionSaves", R"({"currentSettingIndex":1,"currentLevelIndex":)" +
                                        std::to_string(c.levelsWon - 8) + R"(,"currentSumLevelIndex":)" +
                                        std::to_string(c.levelsWon) + "}"},
              {"firstInstallation", "1", "--int"}}) {
            std::vector<std::string> args{"--data-dir", data.string(), "prefs", "set"};
            args.insert(args.end(), set.begin(), set.end());
            const ProcessResult r = catnook_.Run(args);
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
        const fs::path scriptFile = sandbox_.Path() / "late-play.txt";
        std::ofstream(scriptFile) << "at 36 press playLevelButton\n";
        // The press at 36 leaves 10 seconds for the two-second interstitial to open and close
        // before the run ends.
        const ProcessResult r = catnook_.Run({"--headless", "--data-dir", data.string(), "--seconds", "46",
                                              "--script", scriptFile.string(), "--report", report_.string(),
                                              "--ad-fill", "1", "--ad", "interstitialSeconds=2"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ReadReport().at("ads").at("interstitials"), c.interstitials);

        std::vector<nlohmann::json> shows;
        for (const auto& event : EventLines(data)) {
            const auto name = event["name"].get<std::string>();
            if (name == "int_start" || name == "int_shown" || name == "int_paid" || name == "int_closed")
                shows.push_back(event);
        }
        if (c.interstitials == 0) {
            EXPECT_TRUE(shows.empty());
            continue;
        }
        std::vector<std::string> names;
        for (const auto& e : shows) names.push_back(e["name"]);
        EXPECT_EQ(names, (std::vector<std::string>{"int_start", "int_shown", "int_paid", "int_closed"}));
        // Fatal, unlike the comparison above, because the lines below index into the list.
        ASSERT_EQ(shows.size(), 4u);
        EXPECT_EQ(shows[0]["envelope"]["placement"], "int_play_click") << shows[0];
        EXPECT_EQ(shows[1]["envelope"]["placement"], "int_play_click") << shows[1];
    }
}

// Each pair breaks a different rule: a fill above 1, a latency that is not a number, an --ad
// without a value, and an --ad with an unknown name. Exit code 2 sets a refusal apart from a
// normal run's 0.
TEST_F(AppAdsRunTest, BadAdSettingsAreRefusedBeforeTheRun) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--ad-fill", "1.5"},
                                                 {"--ad-latency", "x"},
                                                 {"--ad", "fill"},
                                                 {"--ad", "colour=3"}}) {
        std::vector<std::string> run{"--headless", "--data-dir", data_.string(), "--seconds", "1"};
        run.insert(run.end(), args.begin(), args.end());
        const ProcessResult r = catnook_.Run(run);
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args[1] << "\n" << r.err;
    }
}

}  // namespace
}  // namespace catnook::app::test
