/*
 * Drives a runner by hand to pin down what happens when handlers kill, create, restart or update
 * tweens in the middle of an update, and how killing in bulk, releasing captures, losing the
 * runner and scaling time behave. The fixture makes its runner Current, which is how tweens made
 * through Tweens reach it without being passed one. Time moves only when a test steps it, so
 * expected values are plain arithmetic: 0.25 seconds into a one-second tween from 0 to 1 gives
 * 0.25.
 */
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweenRunnerTest = TweenFixture;

// Tweens update in the order they were made, so killer sits between the other two on purpose. In
// the first of the two later frames first writes again, then killer ends both, and last is skipped
// in that same frame: its value stays at 0.25.
TEST_F(TweenRunnerTest, CallbackKillingAnotherTweenStopsItThatFrame) {
    float early = 0.0f;
    float late = 0.0f;
    int earlyWrites = 0;
    int lateWrites = 0;
    auto first = Tweens::FromTo(
        [&](float v) {
            early = v;
            ++earlyWrites;
        },
        0.0f, 1.0f, 1.0f);
    auto killer = ValueTo(1.0f, 1.0f);
    auto last = Tweens::FromTo(
        [&](float v) {
            late = v;
            ++lateWrites;
        },
        0.0f, 1.0f, 1.0f);
    Step(0.25f);
    ASSERT_EQ(earlyWrites, 1);
    ASSERT_EQ(lateWrites, 1);

    // Kills one tween already updated this frame and one still to come.
    killer->OnUpdate([&] {
        first->Kill();
        last->Kill();
    });
    Step(0.25f, 2);
    EXPECT_EQ(earlyWrites, 2);
    EXPECT_EQ(lateWrites, 1);
    EXPECT_FLOAT_EQ(late, 0.25f);
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenRunnerTest, TweenCreatedInACallbackStartsOnTheNextUpdate) {
    float chained = -1.0f;
    TweenPtr second;
    // No handle is kept here: the runner alone keeps the tween going until it completes.
    ValueTo(1.0f, 0.5f)->OnComplete([&] {
        second = Tweens::FromTo([&](float v) { chained = v; }, 0.0f, 1.0f, 1.0f);
    });
    Step(0.5f);
    ASSERT_TRUE(second);
    // -1 lies outside the new tween's range of 0 to 1, so it proves that nothing was written yet,
    // although the tween already counts as active.
    EXPECT_FLOAT_EQ(chained, -1.0f);
    EXPECT_EQ(runner.ActiveCount(), 1u);
    Step(0.5f);
    EXPECT_FLOAT_EQ(chained, 0.5f);
}

TEST_F(TweenRunnerTest, TweenKillingItselfFromItsOwnUpdate) {
    int completes = 0;
    auto t = ValueTo(1.0f, 1.0f);
    // The value is written before the update handler runs, hence one write and not zero. The five
    // steps add up to 1.25 seconds, past the end, yet a plain kill never reports completion.
    t->OnUpdate([&] { t->Kill(); }).OnComplete([&] { ++completes; });
    Step(0.25f, 5);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenRunnerTest, HandlersMayReplaceThemselvesAndRestartTheTween) {
    int firstRuns = 0;
    int secondRuns = 0;
    auto t = ValueTo(1.0f, 0.5f);
    t->OnComplete([&] {
        ++firstRuns;
        // The running handler replaces itself here and then still reads its captured t on the next
        // line, so the tween must keep the running handler alive until it returns.
        t->OnComplete([&] { ++secondRuns; });
        t->Restart();  // also keeps auto-kill from applying
    });
    Step(0.5f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    Step(0.5f);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenRunnerTest, KillAllFromACallback) {
    int kills = 0;
    for (int i = 0; i < 3; ++i) ValueTo(1.0f, 1.0f)->OnKill([&] { ++kills; });
    // Made last, so the three others have already updated when it fires. KillAll ends the caller
    // too, and the count is down to zero by the end of the same update.
    auto trigger = Tweens::DelayedCall(0.5f, [&] { runner.KillAll(); });
    Step(0.5f);
    EXPECT_EQ(kills, 3);
    EXPECT_FALSE(trigger->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, KillAllCanCompleteFirst) {
    float a = 0.0f;
    float b = 0.0f;
    Tweens::FromTo([&](float v) { a = v; }, 0.0f, 3.0f, 1.0f);
    // An endless loop has no last round to wait for; completing it settles on the end value, 4.
    Tweens::FromTo([&](float v) { b = v; }, 0.0f, 4.0f, 1.0f)->SetLoops(-1);
    Step(0.25f);
    runner.KillAll(true);
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_FLOAT_EQ(b, 4.0f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, KillByIdAndTarget) {
    int hero = 0;
    int other = 0;
    ValueTo(1.0f, 1.0f)->SetId("fade").SetTarget(&hero);
    ValueTo(1.0f, 1.0f)->SetId("fade");
    ValueTo(1.0f, 1.0f)->SetTarget(&hero);
    ValueTo(1.0f, 1.0f)->SetTarget(&other);
    ValueTo(1.0f, 1.0f);

    EXPECT_EQ(runner.KillById(""), 0);
    // Two of the tweens have no target, but null does not select them.
    EXPECT_EQ(runner.KillByTarget(nullptr), 0);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::Kill("fade"), 2);
    EXPECT_EQ(Tweens::Kill("fade"), 0);  // already killed ones are not counted again
    // Two tweens were aimed at hero, but the first of them already went with "fade", so one is
    // left to count.
    EXPECT_EQ(Tweens::Kill(&hero), 1);
    EXPECT_EQ(runner.KillByTarget(&other), 1);
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenRunnerTest, DroppingAKilledTweenReleasesWhatItsCallbacksCaptured) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    auto t = ValueTo(1.0f, 0.5f);
    std::weak_ptr<Tween> self = t;
    // Capturing its own handle would keep the tween alive forever if nothing let go.
    t->OnUpdate([t, token] {});
    token.reset();
    // From here the test holds only weak pointers, and the handler's copy of t forms a cycle.
    // Finishing at 0.5 seconds kills the tween, which must drop its handlers to break it.
    t.reset();
    Step(0.5f);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(self.expired());
}

TEST_F(TweenRunnerTest, DestroyedRunnerLeavesInertHandles) {
    float v = 0.0f;
    int callbacks = 0;
    TweenPtr t;
    {
        TweenRunner local;
        TweenRunner::SetCurrent(&local);
        t = Tweens::FromTo([&](float x) { v = x; }, 0.0f, 1.0f, 1.0f);
        t->OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
        local.Update(0.5f, 0.5f);
    }
    // Destroying the runner that is Current also clears Current, so later code does not find a
    // dangling pointer. Its tweens end silently: no kill handler runs, and Complete no longer
    // moves the value.
    EXPECT_EQ(TweenRunner::Current(), nullptr);
    EXPECT_FALSE(t->IsActive());
    t->Complete();
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenRunnerTest, UpdateFromInsideACallbackIsRefused) {
    int errors = 0;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    auto t = ValueTo(1.0f, 1.0f);
    t->OnUpdate([&] { runner.Update(0.5f, 0.5f); });
    Step(0.25f);
    EXPECT_EQ(errors, 1);
    // Had the inner update gone through, the value would be 0.75.
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// The motion scale stretches tween time, delayed calls too; a scale that is not positive is
// refused and the last good one stays.
TEST_F(TweenRunnerTest, MotionScaleStretchesEveryTweenAndRefusesNonPositiveScales) {
    struct Case {
        float scale;
        float expectedScale;
        float valueAfterHalfSecond;  // of a one-second tween from 0 to 1
        bool calledAfterHalfSecond;  // a call half a second away, at scale 1
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.5f, true},  {2.0f, 2.0f, 0.25f, false},
        {0.5f, 0.5f, 1.0f, true},  {0.0f, 1.0f, 0.5f, true},
        {-1.0f, 1.0f, 0.5f, true}, {std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Starts each case from 1, so a refused scale is seen to leave 1 in place and not the
        // scale of the case before.
        runner.SetMotionScale(1.0f);
        runner.SetMotionScale(c.scale);
        EXPECT_FLOAT_EQ(runner.MotionScale(), c.expectedScale);
        value = 0.0f;
        auto tween = ValueTo(1.0f, 1.0f);
        bool called = false;
        auto call = Tweens::DelayedCall(0.5f, [&] { called = true; });
        Step(0.0f);
        // Four steps of 0.125 add up to exactly 0.5 in floating point, so at scale 1 the call
        // falls due on the last step. At scale 2 the same half second counts as 0.25, and the call
        // is still waiting.
        Step(0.125f, 4);
        EXPECT_NEAR(value, c.valueAfterHalfSecond, 1e-5f);
        EXPECT_EQ(called, c.calledAfterHalfSecond);
        // At scale 2 the call is still pending and refers to called, which goes out of scope here.
        runner.KillAll();
    }
    runner.SetMotionScale(1.0f);
}

}  // namespace
}  // namespace engine
