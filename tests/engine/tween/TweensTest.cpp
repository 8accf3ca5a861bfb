/*
 * Covers the factory functions: tweens of floats and vectors, delayed calls, kills by id, and what
 * they do with a missing runner, missing functions or a negative duration. A missing runner
 * throws, while a missing function logs an error and still returns a usable handle. Apart from the
 * test without a runner, tweens join the fixture's runner and are driven by updating it.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using TweensTest = TweenFixture;

// Uses plain TEST because the fixture would install a runner. The previous one is put back at the
// end for later tests.
TEST(TweensWithoutRunner, Throw) {
    TweenRunner* previous = TweenRunner::Current();
    TweenRunner::SetCurrent(nullptr);
    EXPECT_THROW(Tweens::FromTo([](float) {}, 0.0f, 1.0f, 1.0f), std::logic_error);
    EXPECT_THROW(Tweens::DelayedCall(1.0f, [] {}), std::logic_error);
    EXPECT_THROW(Tweens::Kill("id"), std::logic_error);
    TweenRunner::SetCurrent(previous);
}

TEST_F(TweensTest, VectorTweens) {
    glm::vec2 position(0.0f, 10.0f);
    glm::vec3 scale(1.0f);
    glm::vec4 colour(0.0f);
    Tweens::To([&] { return position; }, [&](glm::vec2 p) { position = p; }, glm::vec2(4.0f, 20.0f), 1.0f);
    Tweens::To([&] { return scale; }, [&](glm::vec3 s) { scale = s; }, glm::vec3(3.0f, 1.0f, -1.0f), 1.0f);
    Tweens::FromTo([&](glm::vec4 c) { colour = c; }, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f),
                   glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), 1.0f);
    Step(0.5f);
    // Exact comparison works because these halfway values are representable in binary floating
    // point.
    EXPECT_EQ(position, glm::vec2(2.0f, 15.0f));
    EXPECT_EQ(scale, glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.0f, 0.5f, 0.5f));
}

TEST_F(TweensTest, FromToIgnoresTheCurrentValue) {
    value = 100.0f;
    Tweens::FromTo([&](float v) { value = v; }, 2.0f, 4.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweensTest, DelayedCall) {
    struct Case {
        const char* name;
        bool ignoreTimeScale;
        float scaledDt;
        float unscaledDt;
        int framesBeforeCall;
    };
    // framesBeforeCall includes the frame that fires: 4 * 0.25 s scaled, or 2 * 0.5 s unscaled.
    // The other clock's delta would fire too early in the first case and never in the second.
    const Case cases[] = {
        {"game time", false, 0.25f, 1.0f, 4},
        {"real time", true, 0.0f, 0.5f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        auto t = Tweens::DelayedCall(
            1.0f, [&] { ++calls; }, c.ignoreTimeScale);
        for (int i = 1; i < c.framesBeforeCall; ++i) runner.Update(c.scaledDt, c.unscaledDt);
        EXPECT_EQ(calls, 0);
        runner.Update(c.scaledDt, c.unscaledDt);
        EXPECT_EQ(calls, 1);
        runner.Update(c.scaledDt, c.unscaledDt);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweensTest, DelayedCallCanBeCancelledOrHurried) {
    int calls = 0;
    // The amounts 1, 10 and 100 make the total show which calls ran.
    auto cancelled = Tweens::DelayedCall(1.0f, [&] { calls += 1; });
    auto hurried = Tweens::DelayedCall(1.0f, [&] { calls += 10; });
    auto immediate = Tweens::DelayedCall(0.0f, [&] { calls += 100; });
    cancelled->Kill();
    hurried->Complete();
    // Complete runs its call at once, while the zero-delay call still waits for an update.
    EXPECT_EQ(calls, 10);
    Step(2.0f);
    EXPECT_EQ(calls, 110);
}

TEST_F(TweensTest, MissingFunctionsLogAndGiveAnInertTween) {
    int errors = 0;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    TweenPtr tweens[] = {
        Tweens::To(
            std::function<float()>{}, [](float) {}, 1.0f, 1.0f),
        Tweens::FromTo(std::function<void(glm::vec3)>{}, glm::vec3(0.0f), glm::vec3(1.0f), 1.0f),
        Tweens::DelayedCall(1.0f, nullptr),
    };
    EXPECT_EQ(errors, 3);
    for (auto& t : tweens) {
        // Callers get a non-null handle even on failure, so chained setters and Complete need no
        // check.
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->IsActive());
        t->SetEase(Ease::OutBack).SetLoops(2).Complete();
    }
    EXPECT_EQ(runner.ActiveCount(), 0u);
    Step(1.0f);
}

TEST_F(TweensTest, NegativeDurationIsTreatedAsZero) {
    auto t = ValueTo(5.0f, -1.0f);
    // The duration is clamped on creation, so the first update completes the tween even with a
    // zero delta.
    EXPECT_EQ(t->Duration(), 0.0f);
    Step(0.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

}  // namespace
}  // namespace engine
