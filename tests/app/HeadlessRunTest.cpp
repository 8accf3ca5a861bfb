// Whole game runs of the catnook executable, read back through --report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/Scenes/GameBoot.h"
#include "tests/app/CatnookProcess.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Starts the real executable against a temporary folder and judges it from outside, by exit code,
// error text and the files it leaves. Two cases expect a refusal before the data folder exists;
// the others run a fixed stretch of game time and read back the JSON report or the picture. Paths
// and process all derive from the sandbox, which the tests rely on being empty at the start. A
// save needed beforehand goes in through the executable's own prefs command.
class AppHeadlessRunTest : public ::testing::Test {
protected:
    // Runs three game seconds headless and returns the report.
    nlohmann::json RunThreeSeconds() const {
        const ProcessResult r = catnook_.Run(
            {"--headless", "--data-dir", data_.string(), "--seconds", "3", "--report", report_.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::ifstream in(report_);
        EXPECT_TRUE(in) << "no report at " << report_;
        EXPECT_FALSE(fs::exists(report_.string() + ".tmp"));
        // A missing or malformed report parses to a discarded value instead of throwing, so
        // callers check is_object() before they use at().
        return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    }

    // Must stay the first member: the initializers below call its Path(), and members are built in
    // declaration order.
    engine::test::TempFolder sandbox_;
    fs::path data_ = sandbox_.Path() / "data";
    fs::path report_ = sandbox_.Path() / "r.json";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppHeadlessRunTest, WithoutADisplayTheWindowRunFailsBeforeTouchingAnything) {
    catnook_.SetEnv("DISPLAY", std::nullopt);
    catnook_.SetEnv("WAYLAND_DISPLAY", std::nullopt);
    // SDL takes its driver from this variable, so an inherited "offscreen" or "dummy" could open a
    // window with no display.
    catnook_.SetEnv("SDL_VIDEODRIVER", std::nullopt);
    const ProcessResult r = catnook_.Run({"--data-dir", data_.string(), "--seconds", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("catnook: cannot open a window ("), std::string::npos) << r.err;
    // The reason inside the parentheses varies by machine, so only the text around it is pinned.
    EXPECT_TRUE(r.err.ends_with("); run with --headless\n")) << r.err;
    EXPECT_FALSE(fs::exists(data_));
}

TEST_F(AppHeadlessRunTest, HeadlessScreenshotIsAPngOfThePhoneScreen) {
    catnook_.SetEnv("DISPLAY", std::nullopt);
    const fs::path shot = sandbox_.Path() / "shot.png";
    const ProcessResult r = catnook_.Run(
        {"--headless", "--data-dir", data_.string(), "--seconds", "4", "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(shot, std::ios::binary);
    char header[24] = {};
    in.read(header, sizeof header);
    // A file shorter than 24 bytes sets the fail bit too, so this catches a truncated picture as
    // well as a missing one.
    ASSERT_TRUE(in) << "no picture at " << shot;
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // The width and height fields of the header chunk, big-endian.
    auto field = [&](int at) {
        // Plain char may be signed: 1920 is 07 80 in its low bytes, and an uncast 80 would
        // sign-extend and turn the result negative.
        return (static_cast<unsigned char>(header[at]) << 24) |
               (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(field(16), 1080);
    EXPECT_EQ(field(20), 1920);
}

TEST_F(AppHeadlessRunTest, ScreenshotIntoAMissingFolderIsRefused) {
    const ProcessResult r = catnook_.Run({"--headless", "--data-dir", data_.string(), "--screenshot",
                                          (sandbox_.Path() / "no" / "s.png").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--screenshot: the folder"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data_));
}

TEST_F(AppHeadlessRunTest, FreshInstallGoesToTheFirstLevelTutorial) {
    const nlohmann::json report = RunThreeSeconds();
    ASSERT_TRUE(report.is_object()) << report;
    EXPECT_EQ(report.at("scene"), SceneNames::FirstLevel);
    // Three seconds at 60 frames each; the exact count holds only if headless frames don't depend
    // on the machine's speed.
    EXPECT_EQ(report.at("frames"), 180);
    EXPECT_NEAR(report.at("gameTime").get<double>(), 3.0, 1e-3);
    EXPECT_TRUE(report.at("prefs").is_object()) << report;
    EXPECT_TRUE(fs::exists(data_ / "prefs.db"));
}

TEST_F(AppHeadlessRunTest, CompletedTutorialGoesToTheMenuAndKeepsTheSaveVerbatim) {
    const std::string saved = R"({"isCompleted":true})";
    const ProcessResult set =
        catnook_.Run({"--data-dir", data_.string(), "prefs", "set", "FirstInTutorialSaves", saved});
    ASSERT_EQ(set.exitCode, 0) << set.err;

    const nlohmann::json report = RunThreeSeconds();
    ASSERT_TRUE(report.is_object()) << report;
    EXPECT_EQ(report.at("scene"), SceneNames::Menu);
    EXPECT_EQ(report.at("frames"), 180);
    ASSERT_TRUE(report.at("prefs").contains("FirstInTutorialSaves")) << report;
    // The pref is reported as a string, not as nested JSON, so this compares it character for
    // character.
    EXPECT_EQ(report.at("prefs").at("FirstInTutorialSaves"), saved);

    // What the run saved is still there for the next launch.
    EXPECT_EQ(catnook_.Run({"--data-dir", data_.string(), "prefs", "get", "FirstInTutorialSaves"}).out,
              saved + "\n");
}

TEST_F(AppHeadlessRunTest, ReportReplacesAnEarlierOne) {
    // The temporary stream closes at the end of this statement, before the run. "stale" is not
    // JSON, so a report left unreplaced fails the is_object() check.
    std::ofstream(report_) << "stale";
    const nlohmann::json report = RunThreeSeconds();
    EXPECT_TRUE(report.is_object()) << report;
}

}  // namespace
}  // namespace catnook::app::test
