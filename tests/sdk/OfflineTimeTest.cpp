// Offline time: banked in measured pieces of at least 10 s while "/info" fails, kept in the
// settings file, and sent rounded once the server answers.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "sdk/Vantorell/Offline/VantorellOfflineManager.h"
#include "sdk/Vantorell/VantorellManager.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

// Runs the offline tracker against a scripted "/info" answer and follows the seconds from the bank
// in memory, through the settings file, to the offline_time event. Most tests call TrackingStep
// with times of their own, so a long outage takes no real waiting. The last two go through
// StartSdk, where the remote configuration turns tracking on. Server answers must be scripted
// before the step that asks for them. Memory, file and events are read separately, because a piece
// must reach the first two at once but the event only after a successful answer.
class OfflineTime : public testing::SdkTest {
protected:
    void ServerDown() { http->Fail(Info(), "connection refused"); }
    void ServerUp() { http->Respond(Info(), 200, R"({"ts_int":1700000000})"); }
    static std::string Info() { return fmt::format("{}/info", kHost); }
    static float Banked() { return VantorellManager::statics.vantorellSavedSettings.offlineTime; }
    // Reads the file back from disk, so it proves the value was written and not just changed in
    // memory.
    float SavedOfflineTime() const {
        return nlohmann::json::parse(ReadFile(SettingsFile()))["offlineTime"].get<float>();
    }
    // Returns the context of each offline_time event recorded so far, so an unexpected second
    // report shows up as an extra entry.
    std::vector<std::string> Reported() const {
        std::vector<std::string> seconds;
        for (const auto& event : native.Events("offline_time")) {
            EXPECT_EQ(event.envelope["level"], 0);
            EXPECT_EQ(event.envelope["stage"], 0);
            seconds.push_back(event.envelope["context"].get<std::string>());
        }
        return seconds;
    }
};

// The first failed step only marks the start, at 100. The step at 110 banks 10 and the one at 125
// banks 15 more, which makes 25. The 9 s up to 134 are under the 10 s minimum, so when the server
// answers at 135, 25 is sent and not 34 or 35.
TEST_F(OfflineTime, BanksOnlyMeasuredPiecesOfTenSecondsAndDropsTheRest) {
    StartSdk();
    ServerDown();
    VantorellOfflineManager::TrackingStep(100);  // the stretch starts
    VantorellOfflineManager::TrackingStep(109.9);
    EXPECT_EQ(Banked(), 0) << "9.9 s is not a piece yet";
    VantorellOfflineManager::TrackingStep(110);
    EXPECT_FLOAT_EQ(Banked(), 10);
    EXPECT_FLOAT_EQ(SavedOfflineTime(), 10) << "each piece is written at once";
    VantorellOfflineManager::TrackingStep(125);
    EXPECT_FLOAT_EQ(Banked(), 25);
    VantorellOfflineManager::TrackingStep(134);  // 9 s since the last piece: dropped below
    EXPECT_TRUE(Reported().empty());

    ServerUp();
    VantorellOfflineManager::TrackingStep(135);
    EXPECT_EQ(Reported(), std::vector<std::string>{"25"});
    EXPECT_EQ(Banked(), 0);
    EXPECT_EQ(SavedOfflineTime(), 0);
    VantorellOfflineManager::TrackingStep(136);
    EXPECT_EQ(Reported().size(), 1u) << "nothing more while nothing is banked";
}

// A success must clear the start time even if nothing was banked. If the start at 10 were kept,
// the step at 5000 would bank 4990 s the player never spent offline.
TEST_F(OfflineTime, AOneStepOutageDoesNotStretchTheNextOne) {
    StartSdk();
    ServerDown();
    VantorellOfflineManager::TrackingStep(10);
    ServerUp();
    VantorellOfflineManager::TrackingStep(11);
    ServerDown();
    VantorellOfflineManager::TrackingStep(5000);
    VantorellOfflineManager::TrackingStep(5009);
    EXPECT_EQ(Banked(), 0) << "counted from the second outage's own start";
    VantorellOfflineManager::TrackingStep(5012);
    EXPECT_FLOAT_EQ(Banked(), 12);
}

// Halves go to the even neighbour: 10.5 gives 10, while 11.5 gives 12. A bank of 0.5 is not empty,
// so it is still reported, as "0".
TEST_F(OfflineTime, ReportsRoundedHalfToEven) {
    struct Case {
        float banked;
        const char* sent;
    } cases[] = {{10.5f, "10"}, {11.5f, "12"}, {12.49f, "12"}, {12.51f, "13"}, {0.5f, "0"}};
    StartSdk();
    ServerUp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banked);
        // Drops the earlier cases' events so that Reported holds this case's report alone.
        native.calls.clear();
        VantorellManager::statics.vantorellSavedSettings.offlineTime = c.banked;
        VantorellOfflineManager::TrackingStep(1);
        EXPECT_EQ(Reported(), std::vector<std::string>{c.sent});
    }
}

TEST_F(OfflineTime, BankedSecondsSurviveARestartAndAreSentOnTheNextRunsFirstStep) {
    const std::string config = R"({"internals":{"offline_time_enabled":true}})";
    ServeConfig(config);
    ServerDown();
    StartSdk();
    RunSeconds(25);
    const float banked = SavedOfflineTime();
    // Pieces need at least 10 s each, so 25 s of failed polls bank about two of them, and the
    // unfinished remainder is not in the file.
    EXPECT_GE(banked, 20);
    EXPECT_TRUE(Reported().empty());

    Relaunch();
    ServeConfig(config);
    ServerUp();
    StartSdk();
    // The first step, as start-up ends, reports what the settings file kept.
    EXPECT_EQ(Reported(), std::vector<std::string>{
                              std::to_string(VantorellOfflineManager::RoundedOfflineSeconds(banked))});
    EXPECT_EQ(SavedOfflineTime(), 0);
}

TEST_F(OfflineTime, PollsTheServerEverySecondOnlyWhenEnabled) {
    auto infoRequests = [&] {
        int n = 0;
        // Counts exact matches of the "/info" address, so the configuration request and other
        // traffic are left out.
        for (const auto& request : http->seen()) n += request.url == Info();
        return n;
    };
    ServerUp();
    ServeConfig(R"({"internals":{"offline_time_enabled":false}})");
    StartSdk();
    RunSeconds(5);
    EXPECT_EQ(infoRequests(), 0);

    Relaunch();
    ServerUp();
    ServeConfig(R"({"internals":{"offline_time_enabled":true}})");
    StartSdk();
    // Ending half a second after the fourth tick keeps the count clear of a tick's edge: one step
    // at start-up and four polls give 5.
    RunSeconds(4.5);
    EXPECT_EQ(infoRequests(), 5) << "one step as start-up ends, then one a second";
}

}  // namespace
}  // namespace vantorell
