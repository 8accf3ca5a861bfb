// The campaign through the menu, as a player plays it with the catnook executable: the menu's play
// button, a level won by taps, the way back to the menu with its hint reward, and the next level.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/app/PlayerRun.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

class AppMenuCampaignRunTest : public PlayerRun {
protected:
    void SetUp() override {
        // The tutorial is behind the player, and the first win is due a hint reward.
        Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
        Prefs("HintSaves", R"({"currentHintCount":5,"startCompletedLevelsToGetHint":0,)"
                           R"("targetCompletedLevelsToGetHint":1})");
    }
};

// Menu -> Level01 -> every cat tapped -> menu with the hint reward claimed -> Level02.
TEST_F(AppMenuCampaignRunTest, PlayButtonLeadsThroughTheCampaign) {
    // Where the first level's cats are, from a run that only enters it (its data dir is thrown away,
    // so the real run starts from the same saves).
    const fs::path look = sandbox_.Path() / "look";
    fs::copy(data_, look, fs::copy_options::recursive);
    const nlohmann::json level = Play(look, "at 2.5 press playLevelButton\n", 6);
    ASSERT_EQ(level.at("level"), "Level01") << level;
    ASSERT_EQ(level.at("found"), 0);

    std::ostringstream script;
    script << "at 2.5 press playLevelButton\n";
    double at = 6;
    for (const auto& point : level.at("points")) {
        script << "at " << at << " tapworld " << point.at("position")[0] << " " << point.at("position")[1]
               << "\n";
        at += 0.25;
    }
    // The win screen's 2 s, the menu's load, then the reward screen waits for its claim; the play
    // button takes taps once the progress bar has filled.
    script << "at " << at + 3.5 << " press claimButton\n";
    script << "at " << at + 7 << " press playLevelButton\n";
    const nlohmann::json report = Play(data_, script.str(), at + 12);

    EXPECT_EQ(report.at("scene"), "Level02") << report;
    EXPECT_EQ(report.at("found"), 0);
    const auto saved = nlohmann::json::parse(report.at("prefs").at("ProggressionSaves").get<std::string>());
    EXPECT_EQ(saved.at("currentLevelIndex"), 1);
    EXPECT_EQ(saved.at("currentSumLevelIndex"), 1);
    // The claimed reward (2 by the shipped schedule) is added to the stock of 5.
    const auto hints = nlohmann::json::parse(report.at("prefs").at("HintSaves").get<std::string>());
    EXPECT_EQ(hints.at("currentHintCount"), 7);
}

}  // namespace
}  // namespace catnook::app::test
