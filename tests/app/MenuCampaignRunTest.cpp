// The campaign through the menu, as a player plays it with the catnook executable: the menu's play
// button, a level won by taps, the way back to the menu with its hint reward, and the next level;
// the last level of the first setting, its new animal and the second setting; a level left through
// its own buttons and entered again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/Scenes/GameBoot.h"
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

    // The script that plays the level the menu's play button opens, tapping every cat from 6 s
    // on; `at` ends as the time of the last tap. The cats' places come from a run that only enters
    // the level, and a cat the start view cannot reach is brought out by a hint, as a player
    // would. Those runs' data dirs are thrown away, so the real run starts from the same saves.
    std::string PlayCurrentLevel(double& at, const std::string& expectedLevel) {
        std::ostringstream script;
        script << "at 2.5 press playLevelButton\n";
        const nlohmann::json level = Play(Scratch(), script.str(), 6);
        EXPECT_EQ(level.value("level", ""), expectedLevel) << level;
        at = 6;
        for (const auto& point : level.value("points", nlohmann::json::array())) {
            // A cat behind a prop: the first tap opens the prop, the second finds the cat.
            for (int tap = point.contains("behind") ? 2 : 1; tap > 0; --tap) {
                script << "at " << at << " tapworld " << point.at("position")[0] << " "
                       << point.at("position")[1] << "\n";
                at += 0.25;
            }
        }
        // A won level shows every cat found; one still in play lists the cats left.
        const nlohmann::json tapped = Play(Scratch(), script.str(), at + 0.5);
        const bool won = tapped.value("found", 0) == tapped.value("goal", -1);
        for (const auto& point : tapped.value("points", nlohmann::json::array())) {
            if (won || point.at("found")) continue;
            script << "at " << at + 0.25 << " press hintButton\n";
            at += 2;  // the camera's glide to the cat
            script << "at " << at << " tapworld " << point.at("position")[0] << " " << point.at("position")[1]
                   << "\n";
        }
        return script.str();
    }

    // A copy of the saves for a run whose outcome is only looked at.
    fs::path Scratch() {
        const fs::path look = sandbox_.Path() / "look";
        fs::remove_all(look);
        fs::copy(data_, look, fs::copy_options::recursive);
        return look;
    }

    static bool Shows(const nlohmann::json& report, const std::string& text) {
        for (const auto& t : report.value("texts", nlohmann::json::array()))
            if (t == text) return true;
        return false;
    }
};

// Menu -> Level01 -> every cat tapped -> menu with the hint reward claimed -> Level02.
TEST_F(AppMenuCampaignRunTest, PlayButtonLeadsThroughTheCampaign) {
    double at = 0;
    std::ostringstream script;
    script << PlayCurrentLevel(at, "Level01");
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

// Under the win screen the report reads the level as the screen shows it: every cat found, as
// the HUD counts them, while the stored record is already empty for the next play.
TEST_F(AppMenuCampaignRunTest, TheWinScreenReportsTheLevelAsItShowsIt) {
    double at = 0;
    const std::string script = PlayCurrentLevel(at, "Level01");
    const nlohmann::json won = Play(data_, script, at + 1);
    ASSERT_EQ(won.value("level", ""), "Level01") << won;
    EXPECT_TRUE(Shows(won, "Level Complete!")) << won.at("texts");
    const int goal = won.at("goal").get<int>();
    EXPECT_EQ(won.at("found"), goal);
    EXPECT_TRUE(Shows(won, std::to_string(goal) + "/" + std::to_string(goal))) << won.at("texts");
    for (const auto& point : won.at("points")) EXPECT_TRUE(point.at("found").get<bool>()) << point;
    const auto record = nlohmann::json::parse(won.at("prefs").at("FindedSaves").get<std::string>());
    EXPECT_TRUE(record.at("completedPoints").empty()) << record;
}

// The first setting's last level won: the new animal's screen, the hint reward, the animal in the
// collection (1 of 6), and the menu on the second setting.
TEST_F(AppMenuCampaignRunTest, TheFirstSettingsEndBringsItsAnimalAndTheSecondSetting) {
    Prefs("ProggressionSaves", R"({"currentSettingIndex":0,"currentLevelIndex":7,"currentSumLevelIndex":7})");
    Prefs("HintSaves", R"({"currentHintCount":5,"startCompletedLevelsToGetHint":0,)"
                       R"("targetCompletedLevelsToGetHint":8})");
    double at = 0;
    std::ostringstream script;
    script << PlayCurrentLevel(at, "Level08");
    // A press with no such button on screen fails the run: each screen must be up at its time.
    script << "at " << at + 3.5 << " press collectableRewardUI/closeButton\n";
    script << "at " << at + 4.5 << " press claimButton\n";
    const std::string throughTheRewards = script.str();

    const nlohmann::json menu = Play(Scratch(), throughTheRewards, at + 9);
    EXPECT_EQ(menu.at("scene"), "Menu") << menu;
    EXPECT_TRUE(Shows(menu, "Harbour")) << menu.at("texts");
    EXPECT_TRUE(Shows(menu, "0/8")) << menu.at("texts");
    EXPECT_TRUE(Shows(menu, "Level 9")) << menu.at("texts");

    script << "at " << at + 9 << " press collectionUI/openButton\n";
    const nlohmann::json collection = Play(data_, script.str(), at + 10.5);
    EXPECT_TRUE(Shows(collection, "1/6")) << collection.at("texts");
    EXPECT_TRUE(Shows(collection, "Meadow Hare")) << collection.at("texts");
    const auto owned =
        nlohmann::json::parse(collection.at("prefs").at("CollectableSaves").get<std::string>());
    EXPECT_EQ(owned.at("ownedCollectables"), nlohmann::json::array({"meadow-hare"}));
    const auto place =
        nlohmann::json::parse(collection.at("prefs").at("ProggressionSaves").get<std::string>());
    EXPECT_EQ(place.at("currentSettingIndex"), 1);
    EXPECT_EQ(place.at("currentLevelIndex"), 0);
    const auto hints = nlohmann::json::parse(collection.at("prefs").at("HintSaves").get<std::string>());
    EXPECT_GT(hints.at("currentHintCount"), 5);
}

// Menu -> level -> hint (the camera glides to a cat, which is then tapped) -> settings -> home:
// the menu, with the hint spent and the find kept; the play button brings the level back with it.
TEST_F(AppMenuCampaignRunTest, HintSettingsAndHomeLeaveTheLevelWithItsStateKept) {
    const std::string enterAndHint = "at 2.5 press playLevelButton\nat 6 press hintButton\n";
    // A run on a copy of the saves tells which cat the hint picks; the glide has ended by 8.5 s.
    const nlohmann::json hinted = Play(Scratch(), enterAndHint, 8.5);
    ASSERT_EQ(hinted.value("level", ""), SceneNames::FirstLevel) << hinted;
    const nlohmann::json* cat = nullptr;
    for (const auto& point : hinted.at("points"))
        if (point.at("outlined")) cat = &point;
    ASSERT_NE(cat, nullptr) << "the hint outlines a cat: " << hinted;
    const auto& texts = hinted.at("texts");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4"), texts.end()) << "the button's count: " << texts;

    std::ostringstream script;
    script << enterAndHint << "at 8.5 tapworld " << cat->at("position")[0] << " " << cat->at("position")[1]
           << "\n"
           << "at 9.5 press openButton\n"
           << "at 10.5 press homeButton\n";
    const nlohmann::json home = Play(data_, script.str(), 16);
    EXPECT_EQ(home.value("scene", ""), SceneNames::Menu) << home;
    const auto& prefs = home.at("prefs");
    EXPECT_EQ(nlohmann::json::parse(prefs.at("HintSaves").get<std::string>()).at("currentHintCount"), 4);
    EXPECT_EQ(nlohmann::json::parse(prefs.at("FindedSaves").get<std::string>()).at("completedPoints").size(),
              1u)
        << prefs;
    EXPECT_FALSE(prefs.contains("ProggressionSaves")) << "leaving is not winning";

    const nlohmann::json back = Play(data_, "at 2.5 press playLevelButton\n", 6);
    EXPECT_EQ(back.value("level", ""), hinted.value("level", "")) << back;
    EXPECT_EQ(back.value("found", 0), 1) << back;
    EXPECT_EQ(back.value("lives", 0), hinted.value("lives", -1));
}

// The menu's screens carry the names of the canvas's fields, so a button whose own name repeats
// (each screen has an openButton) is pressed by its screen's field name.
TEST_F(AppMenuCampaignRunTest, ScreensAreNamedAfterTheCanvasFields) {
    const nlohmann::json menu = Play(data_, "", 4);
    EXPECT_EQ(menu.at("buttons"), nlohmann::json::array({"content/campaignMapUI/buttonContent/openButton",
                                                         "content/collectionUI/buttonContent/openButton",
                                                         "content/menuSettingsUI/buttonContent/openButton",
                                                         "closedButton", "playLevelButton"}));
    const nlohmann::json settings = Play(data_, "at 4 press menuSettingsUI/openButton\n", 5);
    EXPECT_TRUE(Shows(settings, "Settings")) << settings.at("texts");
    const nlohmann::json collection = Play(data_, "at 4 press collectionUI/openButton\n", 5);
    EXPECT_TRUE(Shows(collection, "Collection")) << collection.at("texts");
}

}  // namespace
}  // namespace catnook::app::test
