// The frame-rate report: one-second samples batched into ping events, with a run of samples
// closed whenever play moves between the menu and a level.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/Vantorell/Vantorell.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using testing::SdkTest;

class FrameRatePing : public SdkTest {
protected:
    // The samples of every ping so far, with its level and stage.
    struct Ping {
        std::vector<int> samples;
        int level;
        int stage;
    };
    std::vector<Ping> Pings() const {
        std::vector<Ping> pings;
        for (const auto& event : native.Events("ping")) {
            EXPECT_EQ(event.envelope["context"], "");
            EXPECT_EQ(event.envelope["batch_mode"], true);
            pings.push_back({nlohmann::json::parse(event.fps).get<std::vector<int>>(),
                             event.envelope["level"], event.envelope["stage"]});
        }
        return pings;
    }
};

TEST_F(FrameRatePing, MenuPlayerSendsTwentySamplesEveryTwentySeconds) {
    StartSdk();
    RunSeconds(20.5);
    auto pings = Pings();
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0].samples.size(), 19u);  // the sending tick adds its sample after sending
    for (int fps : pings[0].samples) EXPECT_NEAR(fps, 60, 2);

    RunSeconds(20);
    pings = Pings();
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[1].samples.size(), 20u);
    EXPECT_EQ(pings[1].level, 0);
}

TEST_F(FrameRatePing, EnteringAndLeavingALevelClosesTheRunAtOnce) {
    StartSdk();
    RunSeconds(20.5);  // first ping sent; one sample pending
    Vantorell::StageStart(3, 2, "");
    Vantorell::LevelStart(3, "");
    RunSeconds(1);
    auto pings = Pings();
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[1].samples.size(), 1u);
    EXPECT_EQ(pings[1].level, 0);  // the run belonged to the menu
    EXPECT_EQ(pings[1].stage, 0);

    RunSeconds(20);
    pings = Pings();
    ASSERT_EQ(pings.size(), 3u);
    EXPECT_EQ(pings[2].samples.size(), 19u);  // the changing tick added none
    EXPECT_EQ(pings[2].level, 3);
    EXPECT_EQ(pings[2].stage, 2);

    Vantorell::LevelComplete(3, "");
    RunSeconds(1);
    pings = Pings();
    ASSERT_EQ(pings.size(), 4u);
    EXPECT_EQ(pings[3].samples.size(), 1u);
    EXPECT_EQ(pings[3].level, 3);  // the run belonged to the level
}

// A level that starts and ends within one tick is no change at all.
TEST_F(FrameRatePing, LevelWithinOneTickChangesNothing) {
    StartSdk();
    RunSeconds(3.5);
    Vantorell::LevelStart(1, "");
    Vantorell::LevelFail(1, "");
    RunSeconds(1);
    EXPECT_TRUE(Pings().empty());
}

}  // namespace
}  // namespace vantorell
