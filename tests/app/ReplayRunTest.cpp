// A won campaign level replayed from the command line with new spots: the same seed draws the
// same spots in every run, and the replay's win moves its best time and nothing else.

#include <gtest/gtest.h>
#include <algorithm>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/app/PlayerRun.h"

namespace catnook::app::test {
namespace {

// Three levels of the first setting won; a pinned date, so the daily puzzle stays the same.
class AppReplayRunTest : public PlayerRun {
protected:
    // Each Prefs call is a run of its own that ends before the game starts. The two constants are
    // stored as written here, so a test can later compare them as text.
    void SetUp() override {
        Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
        Prefs("MoveCameraTutorSaves", R"({"isCompleted":true})");
        Prefs("LostAnimationSaves", R"({"isShowed":true})");
        Prefs("ProggressionSaves", kPlace);
        Prefs("HintSaves", kHints);
    }

    // `draw` is LEVEL:SEED, as in "Level02:77". Unlike the campaign tests' trial runs, these all
    // use data_ itself, so a later replay starts from what the earlier ones left there.
    nlohmann::json Replay(const std::string& draw, const std::string& script, double seconds) {
        return Play(data_, script, seconds, {"--replay", draw, "--date", "2027-01-04"});
    }

    // The index counts from 0: 3 means Level01 to Level03 are won and the fourth is next, so
    // Level02 may be replayed.
    static constexpr const char* kPlace =
        R"({"currentSettingIndex":0,"currentLevelIndex":3,"currentSumLevelIndex":3})";
    static constexpr const char* kHints =
        R"({"currentHintCount":4,"startCompletedLevelsToGetHint":0,"targetCompletedLevelsToGetHint":5})";
};

TEST_F(AppReplayRunTest, TheSameSeedDrawsTheSameSpotsInEveryRun) {
    const nlohmann::json first = Replay("Level02:77", "", 5);
    ASSERT_EQ(first.value("scene", ""), "Level02~replay") << first;
    EXPECT_EQ(first.at("replay").at("seed"), 77);
    const auto spots = first.at("replay").at("spots");
    // One spot id for each cat. The check below uses rfind with position 0 as a "starts with" test
    // and needs at least one id that does not begin with "own".
    ASSERT_EQ(spots.size(), first.at("points").size());
    EXPECT_TRUE(
        std::any_of(spots.begin(), spots.end(),
                    [](const nlohmann::json& id) { return id.get<std::string>().rfind("own", 0) != 0; }))
        << "new spots: " << spots;

    const nlohmann::json again = Replay("Level02:77", "", 5);
    EXPECT_EQ(again.at("replay").at("spots"), spots);
    EXPECT_EQ(again.at("points"), first.at("points"));
    // A neighbouring seed must draw differently, or the equal spots above could come from a draw
    // that ignores the seed.
    EXPECT_NE(Replay("Level02:78", "", 5).at("replay").at("spots"), spots);
}

TEST_F(AppReplayRunTest, AReplaysWinMovesOnlyItsBestTime) {
    const nlohmann::json drawn = Replay("Level02:77", "", 5);
    std::ostringstream script;
    // Raised by 0.5 before each tap is written: a plain first cat is tapped at 5.5, and a second
    // one behind a prop at 6 and 6.5.
    double at = 5;
    // A cat behind a closed prop takes two taps: the first opens the prop.
    for (const auto& point : drawn.at("points"))
        for (int tap = point.contains("behind") ? 2 : 1; tap > 0; --tap)
            script << fmt::format("at {} tapworld {} {}\n", at += 0.5, point.at("position")[0].get<double>(),
                                  point.at("position")[1].get<double>());
    // The taps fit because the same seed puts the cats where the first run reported them. The 6
    // seconds after the last tap leave time for the win and the return to the menu.
    const nlohmann::json won = Replay("Level02:77", script.str(), at + 6);
    EXPECT_EQ(won.value("scene", ""), "Menu") << won.at("texts");
    const auto& prefs = won.at("prefs");
    // Compared as text, so even a rewrite of the same numbers in another layout would fail.
    EXPECT_EQ(prefs.value("ProggressionSaves", ""), kPlace);
    EXPECT_EQ(prefs.value("HintSaves", ""), kHints);
    EXPECT_FALSE(prefs.contains("CollectableSaves"));
    EXPECT_FALSE(prefs.contains("FindedSaves"));
    EXPECT_FALSE(prefs.contains("AnalyticsSaveData")) << "no level events";
    const auto best = nlohmann::json::parse(prefs.value("LevelBestSaves", "{}"));
    ASSERT_EQ(best.at("levels").size(), 1u) << best;
    EXPECT_EQ(best.at("levels")[0].at("levelId"), "Level02");
    EXPECT_GT(best.at("levels")[0].at("bestTime").get<double>(), 1.0);
    EXPECT_TRUE(best.at("levels")[0].at("wonWithoutMiss").get<bool>());

    // Its own event, and no level event of the campaign's.
    std::ifstream log(data_ / "events.jsonl");
    std::vector<nlohmann::json> replays;
    for (std::string line; std::getline(log, line);) {
        // With exceptions off, a broken line parses to a discarded value, which is not an object
        // and is skipped.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object()) continue;
        const std::string name = event.value("name", "");
        EXPECT_NE(name, "level_complete");
        EXPECT_NE(name, "level_start");
        if (name == "replay_complete") replays.push_back(event);
    }
    // The log also covers the first run, which entered the replay without winning, so one event
    // means that entering alone adds none.
    ASSERT_EQ(replays.size(), 1u);
    // The context is JSON text stored inside the event's JSON, so it needs a second parse.
    const auto context =
        nlohmann::json::parse(replays[0].at("envelope").value("context", "{}"), nullptr, false);
    EXPECT_EQ(context.value("level", ""), "Level02") << replays[0];
    EXPECT_EQ(context.value("seed", 0), 77);
    EXPECT_GT(context.value("time", 0.0), 1.0);
}

TEST_F(AppReplayRunTest, ABadReplayIsRefusedOrLoggedAndTheMenuStays) {
    // Called directly, since Play expects exit code 0 and this command lacks its seed.
    const ProcessResult refused =
        catnook_.Run({"--headless", "--data-dir", data_.string(), "--replay", "Level02"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("--replay: expected LEVEL:SEED"), std::string::npos) << refused.err;
    // Well formed, so the command line accepts it; Play checks that the run still exits with 0
    // although there is no such level.
    const nlohmann::json unknown = Replay("Level99:5", "", 5);
    EXPECT_EQ(unknown.value("scene", ""), "Menu");
}

}  // namespace
}  // namespace catnook::app::test
