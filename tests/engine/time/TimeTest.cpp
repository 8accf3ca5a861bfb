/*
 * Tests two clocks: Time, which moves when BeginFrame is given a frame length, and WallClock,
 * which follows the system clock until Set or Advance pins it. Both keep static state, so the
 * fixtures reset them to keep tests independent. Scaled and unscaled time are built up frame by
 * frame, while the wall clock is read back directly as a time point or as Unix seconds.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/WallClock.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    // Resetting before as well as after shields the test from whatever an earlier one left in the
    // static clock.
    TimeTest() { Time::Reset(); }
    ~TimeTest() override { Time::Reset(); }
    testing::LogCapture log;
};

TEST_F(TimeTest, FramesAdvanceScaledAndUnscaledClocks) {
    Time::BeginFrame(0.5f);
    Time::SetTimeScale(2.0f);  // applies from the next frame on
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    Time::BeginFrame(0.25f);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.25f);

    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // Scaled time is 0.5 * 1 + 0.25 * 2 + 0.25 * 0 = 1.0. Unscaled time is 0.5 + 0.25 + 0.25,
    // which happens to give the same sum.
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.0);
    EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 1.0);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);

    Time::Reset();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.0);
}

TEST_F(TimeTest, ANegativeTimeScaleIsRejectedWithAnError) {
    Time::SetTimeScale(0.5f);
    Time::SetTimeScale(-1.0f);
    // The rejected call leaves the previous scale in place rather than clamping to zero.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "negative"));
    Time::SetTimeScale(0.0f);  // zero is a pause, not a mistake
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

class WallClockTest : public ::testing::Test {
protected:
    ~WallClockTest() override { WallClock::Reset(); }
};

TEST_F(WallClockTest, SetPinsTheClockAndAdvanceMovesIt) {
    using namespace std::chrono;
    const WallClock::TimePoint noon{seconds(1'700'000'000)};
    WallClock::Set(noon);
    EXPECT_EQ(WallClock::Now(), noon);
    EXPECT_EQ(WallClock::UnixSeconds(), 1'700'000'000);
    EXPECT_EQ(WallClock::Now(), noon) << "a pinned clock stands still";

    WallClock::Advance(hours(25));
    EXPECT_EQ(WallClock::UnixSeconds(), 1'700'000'000 + 25 * 3600);
    WallClock::Advance(-seconds(1));
    EXPECT_EQ(WallClock::UnixSeconds(), 1'700'000'000 + 25 * 3600 - 1);
}

TEST_F(WallClockTest, ResetReturnsToTheSystemClockAndAdvanceAloneStartsFromNow) {
    using namespace std::chrono;
    WallClock::Set(WallClock::TimePoint{seconds(1'000)});
    WallClock::Reset();
    const auto before = system_clock::now();
    const auto now = WallClock::Now();
    // If the pin at 1000 seconds were still in force, Now would lie far before the system time and
    // fail here.
    EXPECT_GE(now, before);
    EXPECT_LE(now - before, hours(1));

    WallClock::Advance(hours(48));
    const auto advanced = WallClock::Now();
    EXPECT_GE(advanced - before, hours(48));
    // The extra hour leaves room for the time that passes between reading the system clock and
    // advancing.
    EXPECT_LT(advanced - before, hours(49));
    EXPECT_EQ(WallClock::Now(), advanced) << "Advance pins the clock";
}

}  // namespace
}  // namespace engine
