/*
 * Follows single tweens through delay, start, loops, easing, pause, reversal, completion and kill.
 * A tween made by ValueTo reads its start value once its delay is over, then writes through its
 * setter as the runner updates. Completion kills a tween by default, so the tests that replay a
 * finished one call SetAutoKill(false) first. Results are read from the fixture's `value` and
 * `writes` or from locals, and expected values follow from the time stepped, less the delay, over
 * the duration.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, DelayRunsOnceAndStartValueIsReadWhenTheTweenStarts) {
    value = 2.0f;
    int starts = 0;
    int completes = 0;
    auto t = ValueTo(10.0f, 1.0f);
    t->SetDelay(0.5f).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });

    value = 4.0f;  // changed after creation: this is the start value that counts
    Step(0.25f);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(t->IsPlaying());

    // The delay ends exactly here with no time left over, so the tween starts and shows its start
    // value, 4.
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 4.0f);

    // Half of the way from 4 to 10 is 7. Elapsed leaves the 0.5 s delay out.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.5f);

    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, TimeLeftOverFromTheDelayCountsInTheSameFrame) {
    ValueTo(1.0f, 1.0f)->SetDelay(0.5f);
    // 0.75 s less the 0.5 s delay leaves 0.25 s of play.
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, RunsOnScaledOrUnscaledDelta) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::FromTo([&](float v) { scaled = v; }, 0.0f, 1.0f, 1.0f);
    Tweens::FromTo([&](float v) { unscaled = v; }, 0.0f, 1.0f, 1.0f)->SetUpdate(true);

    // The first argument is the scaled delta and the second the unscaled one; SetUpdate(true)
    // makes a tween follow the second.
    runner.Update(0.0f, 0.5f);  // game paused
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    runner.Update(0.25f, 0.5f);  // slow motion
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdate) {
    int completes = 0;
    ValueTo(3.0f, 0.0f)->OnComplete([&] { ++completes; });
    EXPECT_EQ(writes, 0);
    // Even a frame with no time in it finishes the tween, but creation alone writes nothing.
    Step(0.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        Ease ease;
        std::vector<float> expected;  // value after each 0.25 s step; the tween lasts one second a loop
    };
    // An inner loop boundary belongs to the next loop: Restart shows 0 at 1 s, while the last
    // boundary shows the end value, 1. Incremental starts its second loop from 1, so it passes
    // through 1.25 on the way to 2.
    const Case cases[] = {
        {"restart", LoopType::Restart, 2, Ease::Linear, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {"yoyo",
         LoopType::Yoyo,
         3,
         Ease::Linear,
         {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},  // steps of 0.5 s for this one
        // The way back retraces the eased curve: 0.25 s into the return leg is OutQuad(0.75).
        {"yoyo eased", LoopType::Yoyo, 2, Ease::OutQuad, {0.4375f, 0.75f, 0.9375f, 1.0f, 0.9375f, 0.75f}},
        {"incremental",
         LoopType::Incremental,
         2,
         Ease::Linear,
         {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenRunner local;
        TweenRunner::SetCurrent(&local);
        float v = 0.0f;
        int completes = 0;
        auto t = Tweens::FromTo([&](float x) { v = x; }, 0.0f, 1.0f, 1.0f);
        t->SetLoops(c.loops, c.type).SetEase(c.ease).OnComplete([&] { ++completes; });
        // The linear yoyo case lists its values at 0.5 s intervals, so six steps cover its three
        // loops.
        const float dt = c.type == LoopType::Yoyo && c.ease == Ease::Linear ? 0.5f : 0.25f;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // Checked before each update, so only the last listed step may complete the tween.
            EXPECT_EQ(completes, 0);
            local.Update(dt, dt);
            EXPECT_NEAR(v, c.expected[i], 1e-5f);
        }
        // The eased list stops at 1.5 s of 2 s, so one more half second brings the return leg to 0
        // and completes it.
        if (c.ease == Ease::OutQuad) {
            local.Update(0.5f, 0.5f);
            EXPECT_NEAR(v, 0.0f, 1e-5f);
        }
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t->IsActive());
    }
    // The per-case runners are gone by now, so the fixture's runner becomes current again.
    TweenRunner::SetCurrent(&runner);
}

// The delay comes once, before the first loop; completion comes at delay + loops * duration.
TEST_F(TweenTest, LoopsTakeTheDelayOnceAndCompleteAfterTheLastLoop) {
    struct Case {
        const char* name;
        LoopType type;
        float midSecondLoop;  // value 0.25 s into the second loop
        float atEnd;
    };
    // At 1.75 s the tween has played 1.25 s, a quarter into loop two: Restart gives 2.5, Yoyo is
    // on its way back at 10 - 2.5, and Incremental adds 2.5 to 10. Three loops are an odd number,
    // so Yoyo ends at 10.
    const Case cases[] = {
        {"restart", LoopType::Restart, 2.5f, 10.0f},
        {"yoyo", LoopType::Yoyo, 7.5f, 10.0f},
        {"incremental", LoopType::Incremental, 12.5f, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ValueTo reads its start from `value`, so the previous case's end must be cleared first.
        value = 0.0f;
        int completes = 0;
        auto t = ValueTo(10.0f, 1.0f);
        t->SetDelay(0.5f).SetLoops(3, c.type).OnComplete([&] { ++completes; });
        Step(0.25f, 7);  // 1.75 s
        EXPECT_EQ(t->CompletedLoops(), 1);
        EXPECT_NEAR(value, c.midSecondLoop, 1e-4f);
        Step(0.25f, 6);  // 3.25 s
        EXPECT_EQ(completes, 0);
        Step(0.25f);  // 3.5 s
        EXPECT_EQ(completes, 1);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, OneLongFrameCanCrossSeveralLoops) {
    auto t = ValueTo(1.0f, 1.0f);
    t->SetLoops(5, LoopType::Incremental);
    // Three loops finish and 0.25 s of the fourth is played, giving 3 + 0.25.
    Step(3.25f);
    EXPECT_EQ(t->CompletedLoops(), 3);
    EXPECT_FLOAT_EQ(value, 3.25f);
    // Time beyond the fifth loop is dropped, so the value stops at 5.
    Step(100.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    int completes = 0;
    auto t = ValueTo(1.0f, 0.5f);
    t->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    for (int i = 0; i < 1000; ++i) {
        // 1000 steps of 0.37 s make 370 s, or about 740 loops of 0.5 s. The step does not divide
        // the loop evenly, so samples fall at many points of both legs.
        Step(0.37f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_GT(t->CompletedLoops(), 700);
}

TEST_F(TweenTest, PlayBackwardsFromTheMiddleCompletesAtTheStart) {
    int completes = 0;
    auto t = ValueTo(10.0f, 1.0f);
    t->OnComplete([&] { ++completes; });
    Step(0.6f);
    EXPECT_NEAR(value, 6.0f, 1e-5f);

    // Playback turns around at 0.6 s: 0.2 s later it is at 0.4 s, and the next 0.5 s overshoots
    // the start and stops at 0.
    t->PlayBackwards();
    Step(0.2f);
    EXPECT_NEAR(value, 4.0f, 1e-5f);
    EXPECT_EQ(completes, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());  // auto-kill applies at either end
}

TEST_F(TweenTest, KeptTweenReplaysFromTheEndBackwardsAndForwards) {
    int starts = 0;
    int completes = 0;
    auto t = ValueTo(10.0f, 1.0f);
    t->SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    Step(1.0f);
    ASSERT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 1u);
    Step(1.0f);  // stays put
    EXPECT_FLOAT_EQ(value, 10.0f);

    // Leaving the end clears the completed state, so reaching the start counts as a second
    // completion.
    t->PlayBackwards();
    EXPECT_FALSE(t->IsComplete());
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 2);

    t->PlayForward();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Restart keeps the start value read the first time, though the value now reads 5.
    t->Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 3);
    // OnStart fired only on the first play; neither reversing nor Restart repeats it.
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, PlayBackwardsWalksBackThroughLoops) {
    auto t = ValueTo(1.0f, 1.0f);
    t->SetLoops(2, LoopType::Incremental).SetAutoKill(false);
    Step(2.0f);
    ASSERT_FLOAT_EQ(value, 2.0f);
    t->PlayBackwards();
    // Going back 1.5 s from 2 s lands in the middle of the first loop, so the finished-loop count
    // drops to 0 as well.
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(t->CompletedLoops(), 0);
}

TEST_F(TweenTest, RestartReappliesTheDelay) {
    auto t = ValueTo(1.0f, 1.0f);
    t->SetDelay(0.5f).SetAutoKill(false);
    Step(1.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The start value is written at once, and the 0.5 s delay then has to pass again before the
    // value moves.
    t->Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, PausedTweenHoldsStill) {
    auto t = ValueTo(1.0f, 1.0f);
    Step(0.25f);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    const int before = writes;
    Step(0.25f, 4);
    EXPECT_EQ(writes, before);
    // Play resumes from 0.25 s; the paused second is not made up.
    t->Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnce) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float played;    // seconds played before Complete
        float expected;  // one-second loops from 0 to 1
    };
    // A `played` of -1 marks the case that calls Complete 1 s into a 5 s delay. At 1.3 s the
    // endless yoyo is on its way back and settles at 0; at 2.3 s the endless incremental tween is
    // in its third loop and settles at 3.
    const Case cases[] = {
        {"midway", 1, LoopType::Restart, 0.3f, 1.0f},
        {"before the delay ends", 1, LoopType::Restart, -1.0f, 1.0f},
        {"finite incremental ends after all loops", 3, LoopType::Incremental, 0.3f, 3.0f},
        // Infinite tweens settle at the end of the loop in progress.
        {"infinite restart", -1, LoopType::Restart, 2.3f, 1.0f},
        {"infinite yoyo on a return leg", -1, LoopType::Yoyo, 1.3f, 0.0f},
        {"infinite incremental", -1, LoopType::Incremental, 2.3f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0.0f;
        int starts = 0;
        int completes = 0;
        auto t = Tweens::FromTo([&](float x) { v = x; }, 0.0f, 1.0f, 1.0f);
        t->SetLoops(c.loops, c.type).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
        if (c.played < 0.0f) t->SetDelay(5.0f);
        Step(c.played < 0.0f ? 1.0f : c.played);
        t->Complete();
        // The second call must change nothing, which the completion count of 1 confirms.
        t->Complete();
        EXPECT_NEAR(v, c.expected, 1e-5f);
        // Holds for the delayed case too: completing before the start still fires OnStart.
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, KilledTweenNeverWritesAgain) {
    int kills = 0;
    int completes = 0;
    auto t = ValueTo(1.0f, 1.0f);
    t->OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    Step(0.5f);
    const int before = writes;
    t->Kill();
    t->Kill();
    EXPECT_FALSE(t->IsActive());
    // These calls must not revive a killed tween, write its value or fire its callbacks.
    t->Restart();
    t->PlayForward();
    t->Complete();
    Step(0.5f, 3);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteWritesTheEndFirst) {
    std::string order;
    auto t = ValueTo(8.0f, 1.0f);
    t->OnComplete([&] { order += 'C'; }).OnKill([&] { order += 'K'; });
    Step(0.5f);
    t->Kill(true);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_EQ(order, "CK");
}

TEST_F(TweenTest, CurveEasing) {
    ValueTo(8.0f, 1.0f)->SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    Step(0.25f);
    // The curve at a quarter is 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(value, 8.0f * 0.15625f, 1e-5f);
}

}  // namespace
}  // namespace engine
