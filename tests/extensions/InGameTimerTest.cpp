// The count-down timer on the game clock, driven by stepping frames.

#include "extensions/Timers/InGameTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/time/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace extensions {
namespace {

using engine::GameObject;
using engine::Time;

// Steps an InGameTimer through fixed frames and compares the events it raises, and their order,
// with an expected list. Watch subscribes before Start, so events raised inside Start are caught
// too; its callbacks append to the journal inherited from the fixture, and subs keeps the
// subscriptions. The timers hang on owner, a component whose object a test can deactivate. Step
// moves the clock by kDt a frame, 60 frames to the second, so expected times are counts of frames.
class TimerOwner : public engine::Component {};

class InGameTimerTest : public engine::testing::EngineTest {
protected:
    InGameTimerTest() {
        owner = &GameObject::Create("Owner").AddComponent<TimerOwner>();
        Step();
    }

    // Journals every event of the timer as "started", "tick <left>", "stopped", "ended".
    void Watch(InGameTimer& timer) {
        subs.push_back(timer.OnTimerStarted.Subscribe([this] { journal.push_back("started"); }));
        subs.push_back(timer.OnTimerStopped.Subscribe([this] { journal.push_back("stopped"); }));
        subs.push_back(timer.OnTimerEnded.Subscribe([this] { journal.push_back("ended"); }));
        subs.push_back(timer.OnTimerTick.Subscribe([this](InGameTimer&, float left) {
            // Only the sign is journalled, so event sequences compare exactly; the number itself
            // goes to lastLeft for checks with a tolerance.
            journal.push_back(left <= 0 ? "tick <=0" : "tick >0");
            lastLeft = left;
        }));
    }

    TimerOwner* owner = nullptr;
    std::vector<engine::Subscription> subs;
    float lastLeft = 0;
};

TEST_F(InGameTimerTest, TicksEveryLaterFrameAndEndsAfterATickAtOrBelowZero) {
    InGameTimer timer(*owner, 0.04f);
    Watch(timer);
    timer.Start();
    EXPECT_EQ(journal, (engine::testing::Journal{"started"}));  // no tick in the frame of Start
    EXPECT_TRUE(timer.IsWork());
    EXPECT_NEAR(timer.EndTime(), Time::time() + 0.04f, 1e-6);

    Step();
    EXPECT_NEAR(lastLeft, 0.04f - kDt, 1e-5);
    // With 0.04 s, the ticks see about 0.023, 0.007 and -0.01, so the third one ends the timer.
    // Two more frames show that nothing follows the end.
    Step(4);
    EXPECT_EQ(journal, (engine::testing::Journal{"started", "tick >0", "tick >0", "tick <=0", "ended"}));
    EXPECT_FALSE(timer.IsWork());
    EXPECT_LT(timer.TimeToEnd(), 0);
    EXPECT_NEAR(timer.TimeFromStart(), 5 * kDt, 1e-5);
}

TEST_F(InGameTimerTest, ZeroOrNegativeTimeEndsInsideStartWithoutATick) {
    for (float time : {0.0f, -3.0f}) {
        SCOPED_TRACE(time);
        journal.clear();
        subs.clear();
        InGameTimer timer(*owner, time);
        Watch(timer);
        timer.Start();
        Step(2);
        // Start finds no time left and raises the end before it reports the start, so listeners
        // must accept this order.
        EXPECT_EQ(journal, (engine::testing::Journal{"ended", "started"}));
        EXPECT_FALSE(timer.IsWork());
    }
}

TEST_F(InGameTimerTest, StopRaisesOnlyStoppedAndTheTimeLeftKeepsFalling) {
    InGameTimer timer(*owner, 1.0f);
    Watch(timer);
    timer.Start();
    Step();
    timer.Stop();
    Step(120);
    EXPECT_EQ(journal, (engine::testing::Journal{"started", "tick >0", "stopped"}));
    EXPECT_FALSE(timer.IsWork());
    // One frame before Stop and 120 after it make 121, leaving about -1.02 s: Stop does not freeze
    // the value.
    EXPECT_NEAR(timer.TimeToEnd(), 1.0f - 121 * kDt, 1e-4);
}

TEST_F(InGameTimerTest, PauseHoldsTheTimeLeftUntilContinue) {
    InGameTimer timer(*owner, 1.0f);
    Watch(timer);
    timer.Start();
    const float end = timer.EndTime();
    timer.Pause();
    Step(600);  // 10 s
    EXPECT_EQ(journal, (engine::testing::Journal{"started"}));
    EXPECT_TRUE(timer.IsWork());
    timer.Continue();
    EXPECT_NEAR(timer.EndTime(), end + 10.0f, 1e-3);
    EXPECT_EQ(journal.size(), 1u);  // neither raises an event
    // Pause came in the frame of Start, so the full second is still left; 60 frames reach about
    // zero and the 61st passes it despite rounding.
    Step(61);
    EXPECT_EQ(journal.back(), "ended");
}

TEST_F(InGameTimerTest, ContinueWithoutPauseCountsFromPausedTimeZero) {
    // Moves the clock away from zero; otherwise the shift that Continue adds would be too small to
    // tell.
    Step(60);
    InGameTimer timer(*owner, 2.0f);
    timer.Start();
    const float end = timer.EndTime();
    timer.Continue();
    EXPECT_NEAR(timer.EndTime(), Time::time() + end, 1e-4);
}

TEST_F(InGameTimerTest, AnInactiveOwnerNeitherTicksNorEnds) {
    InGameTimer timer(*owner, 0.1f);
    Watch(timer);
    timer.Start();
    owner->gameObject().SetActive(false);
    // Half a second, well past the 0.1 s the timer was given.
    Step(30);
    EXPECT_EQ(journal, (engine::testing::Journal{"started"}));
    EXPECT_TRUE(timer.IsWork());
}

TEST_F(InGameTimerTest, ATimerGoneBeforeItsOwnerLeavesNoRoutineBehind) {
    auto timer = std::make_unique<InGameTimer>(*owner, 1.0f);
    timer->Start();
    timer.reset();
    Step(90);  // under the sanitizers a routine left running would touch the freed timer
    SUCCEED();
}

TEST_F(InGameTimerTest, SetWorkTimeAppliesAtTheNextStart) {
    InGameTimer timer(*owner, 1.0f);
    timer.Start();
    timer.SetWorkTime(5.0f);
    EXPECT_NEAR(timer.TimeToEnd(), 1.0f, 1e-5);
    timer.Stop();
    timer.Start();
    EXPECT_NEAR(timer.TimeToEnd(), 5.0f, 1e-5);
}

}  // namespace
}  // namespace extensions
