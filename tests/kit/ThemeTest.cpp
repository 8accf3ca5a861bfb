/*
 * Exercises the process-wide theme: which text and motion scales it accepts, how an accepted
 * change moves its version and reaches listeners, labels and the current tween runner, and whether
 * its palette pairs each face with legible text. The tests share the object from Theme::Current(),
 * so the fixture resets process state after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"
#include "kit/Theme/Theme.h"

namespace kit {
namespace {

class ThemeTest : public ::testing::Test {
protected:
    void TearDown() override { engine::ProcessState::ResetAll(); }
    Theme& theme = Theme::Current();
};

TEST_F(ThemeTest, ScalesOutsideTheirRangeAreRefusedAndKeepTheLastGoodOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 0.4 and 3.5 lie just outside the range on either side. NaN needs its own case because
    // comparisons such as bad < low and bad > high are both false for it.
    for (float bad : {0.0f, -1.0f, 0.4f, 3.5f, nan, inf}) {
        // Setting a good scale again in each round keeps the cases independent of one another.
        theme.SetTextScale(1.5f);
        theme.SetTextScale(bad);
        EXPECT_FLOAT_EQ(theme.TextScale(), 1.5f) << bad;
    }
    for (float bad : {0.0f, -2.0f, nan, inf}) {
        theme.SetMotionScale(2.0f);
        theme.SetMotionScale(bad);
        EXPECT_FLOAT_EQ(theme.MotionScale(), 2.0f) << bad;
    }
}

TEST_F(ThemeTest, AChangeMovesTheVersionOnAndTellsItsListenersOnce) {
    int told = 0;
    auto subscription = theme.onChanged().Subscribe([&] { ++told; });
    const auto start = theme.Version();
    theme.SetTextScale(1.25f);
    EXPECT_EQ(theme.Version(), start + 1);
    // Labels lay out at the new scale.
    EXPECT_FLOAT_EQ(engine::Label::TextScale(), 1.25f);
    theme.SetTextScale(1.25f);  // no change
    theme.SetTextScale(9);      // refused
    EXPECT_EQ(theme.Version(), start + 1);
    theme.SetMotionScale(2);
    EXPECT_EQ(theme.Version(), start + 2);
    // Four calls follow the subscription's first change of 1.25 at most, but only 1.25 and the
    // motion scale 2 are accepted changes, hence two notices.
    EXPECT_EQ(told, 2);
}

TEST_F(ThemeTest, TheMotionScaleDrivesTheRunningTweenRunner) {
    engine::TweenRunner runner;
    engine::TweenRunner::SetCurrent(&runner);
    theme.SetMotionScale(2);
    EXPECT_FLOAT_EQ(runner.MotionScale(), 2);
    // Detaches the local runner before it goes out of scope, since the static pointer would
    // otherwise dangle. It also sets up the case without a runner.
    engine::TweenRunner::SetCurrent(nullptr);
    theme.SetMotionScale(0.5f);  // no runner: the theme keeps it
    EXPECT_FLOAT_EQ(theme.MotionScale(), 0.5f);
}

// Every face the screens put text on reads at 4.5:1 with the text colour the palette pairs with it.
TEST_F(ThemeTest, ThePaletteGivesEveryFaceAReadableTextColour) {
    const Palette& p = theme.palette();
    // The ratio is taken against an opaque face, so dim's own alpha is replaced by 1.
    const glm::vec4 opaqueDim{p.dim.r, p.dim.g, p.dim.b, 1};
    const std::vector<std::pair<const char*, glm::vec4>> faces{
        {"cream", p.cream}, {"coral", p.coral},   {"teal", p.teal},   {"gold", p.gold},
        {"track", p.track}, {"locked", p.locked}, {"cocoa", p.cocoa}, {"dim", opaqueDim}};
    for (const auto& [name, face] : faces) EXPECT_GE(Contrast::Ratio(p.TextOn(face), face), 4.5f) << name;
    EXPECT_EQ(p.TextOn(p.gold), p.cocoa);
    EXPECT_EQ(p.TextOn(p.coral), p.onDark);
    // The ratio's ends: black on white is 21, a colour on itself 1.
    EXPECT_NEAR(Contrast::Ratio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 0.01);
    EXPECT_NEAR(Contrast::Ratio(p.teal, p.teal), 1, 1e-5);
}

}  // namespace
}  // namespace kit
