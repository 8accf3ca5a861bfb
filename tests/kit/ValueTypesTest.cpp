/*
 * Checks the small setting types that animations are configured with: a float that is fixed or
 * drawn from a range, an on/off value, and an easing that is either named or a curve. The first
 * tests read them straight through their conversions, the curve test drives a real tween with
 * them, and the last fills them from JSON text. Random seeding and the current tween runner are
 * global state, so the tests that use them set them first.
 */
#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "engine/json/JsonObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "extensions/Random.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableCurve.h"
#include "kit/SimpleAnimation/CoreModule/Core/ChangableFloat.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/SimpleAnimation/CoreModule/Core/Toggle.h"

namespace kit_tests {
namespace {

using Features::SimpleAnimation::ChangableCurve;
using Features::SimpleAnimation::ChangableFloat;
using Features::SimpleAnimation::OnOffType;
using Features::SimpleAnimation::Toggle;

TEST(ChangableFloatTest, RangesDrawANewValueInsideOnEveryRead) {
    // A fixed seed makes the draws repeat from run to run, so the count of distinct values below
    // cannot pass one time and fail the next.
    extensions::Random::Seed(7);
    struct Case {
        const char* name;
        ChangableFloat number;
        float min, max;
    };
    const Case cases[] = {
        {"range", ChangableFloat(glm::vec2(0.2f, 0.5f)), 0.2f, 0.5f},
        {"reversed range", ChangableFloat(glm::vec2(0.5f, 0.2f)), 0.2f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.number.toggle);
        std::set<float> seen;
        for (int i = 0; i < 50; ++i) {
            // The conversion to float makes the draw, so the result is kept in v; reading the
            // number again in each check would test a different value.
            const float v = c.number;
            EXPECT_GE(v, c.min);
            EXPECT_LE(v, c.max);
            seen.insert(v);
        }
        // A value drawn once and then kept would leave one entry in the set. Asking for more than
        // 40 out of 50 still allows a few equal draws.
        EXPECT_GT(seen.size(), 40u);
    }
}

TEST(ChangableFloatTest, SingleValuesAndDefaults) {
    const ChangableFloat fixed = 0.3f;
    EXPECT_TRUE(fixed.toggle);
    EXPECT_FLOAT_EQ(fixed.Value(), 0.3f);
    EXPECT_FLOAT_EQ(fixed.Value(), 0.3f);
    const ChangableFloat empty;
    EXPECT_TRUE(empty.toggle);
    EXPECT_FLOAT_EQ(empty, 0.0f);
}

TEST(ToggleTest, ConvertsToAndFromBool) {
    struct Case {
        bool in;
        OnOffType stored;
        glm::vec4 color;
    };
    const Case cases[] = {
        {true, OnOffType::On, {0.41981131f, 1.0f, 0.41981131f, 1.0f}},
        {false, OnOffType::Off, {1.0f, 0.41981131f, 0.41981131f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const Toggle t = c.in;
        EXPECT_EQ(t.toggle, c.stored);
        EXPECT_EQ(static_cast<bool>(t), c.in);
        EXPECT_EQ(t.IsEnable(), c.in);
        EXPECT_EQ(t.GetColor(), c.color);
    }
    Toggle t;
    EXPECT_EQ(t.toggle, OnOffType::Off);
    t.IsEnable(true);
    EXPECT_EQ(t.toggle, OnOffType::On);
    // The numbers run against the usual bool, with On as 0. Content text stores them, so swapping
    // the two would turn saved settings around.
    EXPECT_EQ(static_cast<int>(OnOffType::On), 0);
    EXPECT_EQ(static_cast<int>(OnOffType::Off), 1);
}

TEST(ChangableCurveTest, GivesTheTweenANamedEaseOrTheCurve) {
    engine::TweenRunner runner;
    engine::TweenRunner::SetCurrent(&runner);
    const auto curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    struct Case {
        const char* name;
        ChangableCurve curve;
        float atQuarter;  // eased progress a quarter of the way
    };
    // InQuad gives 0.25 * 0.25 = 0.0625. The curve rises to 0.5 rather than 1, so a quarter of the
    // way it stands at 0.125.
    const Case cases[] = {
        {"default", ChangableCurve(), engine::EvaluateEase(engine::Ease::InOutSine, 0.25f)},
        {"named", ChangableCurve(engine::Ease::InQuad), 0.0625f},
        {"curve", ChangableCurve(curve), 0.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0.0f;
        auto t = engine::Tweens::FromTo([&](float x) { v = x; }, 0.0f, 1.0f, 1.0f);
        c.curve.ApplyTo(*t);
        runner.Update(0.25f, 0.25f);
        EXPECT_NEAR(v, c.atQuarter, 1e-5f);
        t->Kill();
    }
    // The runner is a local, so the global pointer is cleared before it goes out of scope.
    engine::TweenRunner::SetCurrent(nullptr);
    EXPECT_TRUE(std::holds_alternative<engine::AnimationCurve>(ChangableCurve(curve).ToEasing()));
    EXPECT_EQ(std::get<engine::Ease>(ChangableCurve().ToEasing()), engine::Ease::InOutSine);
}

// Content files describe these records; a text applies over the defaults.
TEST(SettingsRecordsTest, ReadFromContentText) {
    ChangableFloat delay;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"toggle":false,"rangeValue":[0.2,0.5]})", delay).ok);
    EXPECT_FALSE(delay.toggle);
    EXPECT_EQ(delay.rangeValue, glm::vec2(0.2f, 0.5f));
    // A range needs two numbers; a refused text leaves the earlier 0.2 to 0.5 in place.
    EXPECT_FALSE(engine::json::FromJsonOverwrite(R"({"rangeValue":[1]})", delay).ok);
    EXPECT_EQ(delay.rangeValue, glm::vec2(0.2f, 0.5f));

    ChangableCurve ease;
    // The keys are listed with the later time first, yet the curve must read 0.5 at its middle.
    ASSERT_TRUE(engine::json::FromJsonOverwrite(
                    R"({"toggle":false,"curveValue":[{"time":1,"value":1},{"time":0,"value":0}]})", ease)
                    .ok);
    EXPECT_FALSE(ease.toggle);
    EXPECT_FLOAT_EQ(ease.curveValue.Evaluate(0.5f), 0.5f);
    ChangableCurve again;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(engine::json::ToJson(ease), again).ok);
    EXPECT_EQ(again.curveValue.Keys().size(), 2u);

    Toggle toggle;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"toggle":0})", toggle).ok);
    EXPECT_TRUE(toggle);
}

}  // namespace
}  // namespace kit_tests
