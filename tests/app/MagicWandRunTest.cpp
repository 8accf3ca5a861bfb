// The magic wand in a headless run: a player past the wand's opening level waits in a level for
// the offer, presses the wand button and watches the rewarded ad; the wand finds three or four
// cats, each stored once.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/PlayerRun.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Every ad fills; a rewarded one closes itself after two seconds.
const std::vector<std::string> kAds{"--ad-fill", "1", "--ad", "rewardedSeconds=2"};

class AppMagicWandRunTest : public PlayerRun {
protected:
    void SetUp() override {
        // The tutorial is behind the player, and eight levels are won: the next is Level09.
        Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
        Prefs("ProggressionSaves",
              R"({"currentSettingIndex":1,"currentLevelIndex":0,"currentSumLevelIndex":8})");
    }

    // A script that enters the level and presses the wand a second into its offer, and how long
    // to run it. How long the offer is still away once the level has run a while comes from a run
    // that only enters it (its data dir is thrown away, so the real runs start from the same saves).
    std::pair<std::string, double> WandScript() {
        const std::string enter = "at 2.5 press playLevelButton\n";
        const fs::path look = sandbox_.Path() / "look";
        fs::copy(data_, look, fs::copy_options::recursive);
        const double probe = 20;
        const nlohmann::json before = Play(look, enter, probe, kAds);
        EXPECT_EQ(before.at("level"), "Level09") << before;
        EXPECT_EQ(before.at("found"), 0);
        EXPECT_GT(before.at("goal").get<int>(), 6);
        const double countdown = before.at("wand").at("countdown").get<double>();
        EXPECT_GT(countdown, 0);
        // The offer shows for three seconds once the countdown is over.
        const double press = probe + countdown + 1;
        return {enter + "at " + std::to_string(press) + " press rvButton\n", press + 20};
    }
};

TEST_F(AppMagicWandRunTest, PressingTheOfferedWandFindsThreeOrFourCatsOnceEach) {
    const auto [script, seconds] = WandScript();
    ASSERT_FALSE(HasFailure());
    const nlohmann::json after = Play(data_, script, seconds, kAds);
    ASSERT_EQ(after.at("level"), "Level09") << after;
    const int found = after.at("found").get<int>();
    EXPECT_GE(found, 3);
    EXPECT_LE(found, 4);
    EXPECT_EQ(after.at("wand").at("uses"), 1);
    EXPECT_EQ(after.at("ads").at("rewarded"), 1);
    // --seconds is run time: the ad's two seconds are in the frames, not in the game time.
    EXPECT_NEAR(after.at("frames").get<double>(), seconds * 60, 1);
    EXPECT_NEAR(after.at("gameTime").get<double>(), seconds - 2, 0.1);
    const auto saved = nlohmann::json::parse(after.at("prefs").at("FindedSaves").get<std::string>());
    const auto points = saved.at("completedPoints").get<std::vector<int>>();
    EXPECT_EQ(static_cast<int>(points.size()), found);
    EXPECT_EQ(std::set<int>(points.begin(), points.end()).size(), points.size());
}

// The wand's find count, the shake and every other draw come from the run's seed: the same script
// from the same saves plays alike.
TEST_F(AppMagicWandRunTest, TheSameScriptFromTheSameSavesGivesTheSameReport) {
    const auto [script, seconds] = WandScript();
    ASSERT_FALSE(HasFailure());
    const fs::path again = sandbox_.Path() / "again";
    fs::copy(data_, again, fs::copy_options::recursive);
    const nlohmann::json first = Play(data_, script, seconds, kAds);
    ASSERT_EQ(first.at("wand").at("uses"), 1) << first;
    EXPECT_EQ(Play(again, script, seconds, kAds), first);
}

}  // namespace
}  // namespace catnook::app::test
