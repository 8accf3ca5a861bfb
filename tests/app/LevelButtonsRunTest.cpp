// A level played with the executable through its on-screen buttons only: the hint button, the
// settings window's open and home buttons, and back in through the menu's play button.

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

class AppLevelButtonsRunTest : public PlayerRun {
protected:
    void SetUp() override {
        Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
        Prefs("HintSaves", R"({"currentHintCount":5,"startCompletedLevelsToGetHint":0,)"
                           R"("targetCompletedLevelsToGetHint":1})");
    }
};

// Menu -> level -> hint (the camera glides to a cat, which is then tapped) -> settings -> home:
// the menu, with the hint spent and the find kept; the play button brings the level back with it.
TEST_F(AppLevelButtonsRunTest, HintSettingsAndHomeLeaveTheLevelWithItsStateKept) {
    const std::string enterAndHint = "at 2.5 press playLevelButton\nat 6 press hintButton\n";
    // A run on a copy of the saves tells which cat the hint picks; the glide has ended by 8.5 s.
    const std::filesystem::path look = sandbox_.Path() / "look";
    std::filesystem::copy(data_, look, std::filesystem::copy_options::recursive);
    const nlohmann::json hinted = Play(look, enterAndHint, 8.5);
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

}  // namespace
}  // namespace catnook::app::test
