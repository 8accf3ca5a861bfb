// The game at the largest text size on the real binary: a player who sets it on the accessibility
// page and plays on, every press of the script taken, and the play-bot winning a level with it
// stored. Both reports carry the size in their accessibility options.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/PlayerRun.h"
#include "tests/app/ServedContent.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDate = "2027-01-04";

class AppLargeTextRunTest : public PlayerRun {
protected:
    void SetUp() override { Prefs("FirstInTutorialSaves", R"({"isCompleted":true})"); }
};

TEST_F(AppLargeTextRunTest, TheSizeIsSetOnTheAccessibilityPageAndTheGamePlaysOnWithIt) {
    const auto report = Play(data_, R"(
        at 3 press menuSettingsUI/openButton
        at 4 press accessibilityButton
        at 5 press textSizeStepper/moreButton
        at 5.5 press textSizeStepper/moreButton
        at 6 press backButton
        at 6.5 press menuSettingsUI/closeButton
        at 8 press playLevelButton
    )",
                             16, {"--date", kDate});
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report.at("accessibility").at("textSize"), 150);
    EXPECT_TRUE(report.contains("level")) << "the level was not reached";
    const std::string stored = report.at("prefs").at("AccessibilitySaves").get<std::string>();
    EXPECT_NE(stored.find(R"("textSize":150)"), std::string::npos) << stored;
}

TEST_F(AppLargeTextRunTest, TheBotWinsALevelWithTheLargestText) {
    Prefs("AccessibilitySaves", R"({"textSize":150})");
    ServedContent served(sandbox_.Path() / "served");
    const fs::path botReport = sandbox_.Path() / "bot.json";
    const ProcessResult r =
        catnook_.Run({"--headless", "--bot", "--content-dir", served.Folder().string(), "--data-dir",
                      data_.string(), "--bot-report", botReport.string(), "--report", report_.string(),
                      "--bot-levels", "1", "--seed", "3", "--date", kDate, "--seconds", "20000"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("catnook: "), std::string::npos) << r.err;
    std::ifstream botIn(botReport);
    const auto bot = nlohmann::json::parse(botIn, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(bot.is_object());
    ASSERT_EQ(bot.at("levels").size(), 1u) << bot;
    EXPECT_TRUE(bot.at("levels")[0].at("won").get<bool>());
    std::ifstream in(report_);
    const auto report = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report.at("accessibility").at("textSize"), 150);
}

}  // namespace
}  // namespace catnook::app::test
