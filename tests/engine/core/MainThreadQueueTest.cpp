// Work handed to the main thread runs in the next frame, in order, once, even when posted from
// another thread or when one piece of it throws.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

class MainThreadQueueTest : public testing::EngineTest {
protected:
    // The queue is shared static state, so it is emptied before and after each test. Queued
    // lambdas capture test locals by reference, and one left over would run against variables that
    // are gone.
    MainThreadQueueTest() { MainThreadQueue::Reset(); }
    ~MainThreadQueueTest() override { MainThreadQueue::Reset(); }
};

TEST_F(MainThreadQueueTest, PostedWorkRunsOnceInTheNextFrameInOrder) {
    std::vector<std::string> ran;
    std::thread worker([&] { MainThreadQueue::Post([&] { ran.push_back("from worker"); }); });
    // Joining before the next Post fixes the order, with the worker's item always first.
    worker.join();
    MainThreadQueue::Post([&] { ran.push_back("from main"); });
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"from worker", "from main"}));
    Step();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int frameOfInner = -1;
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { frameOfInner = Time::frameCount(); }); });
    Step();
    // The inner item was queued while the first Step was draining, so the marker is still -1; the
    // second Step runs it and stores that frame's number.
    EXPECT_EQ(frameOfInner, -1);
    Step();
    EXPECT_EQ(frameOfInner, Time::frameCount());
}

TEST_F(MainThreadQueueTest, AThrowingItemIsLoggedAndTheRestStillRun) {
    bool later = false;
    MainThreadQueue::Post([] { throw std::runtime_error("boom"); });
    MainThreadQueue::Post([&] { later = true; });
    // Both items run in this one frame, so the exception must not leave Step or end the drain.
    Step();
    EXPECT_TRUE(later);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "boom"));
}

TEST_F(MainThreadQueueTest, ResetDropsWhatIsQueued) {
    bool ran = false;
    MainThreadQueue::Post([&] { ran = true; });
    MainThreadQueue::Reset();
    Step();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
