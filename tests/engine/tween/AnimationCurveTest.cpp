/*
 * Checks that a curve built from keys gives the right value at a key, between keys, outside their
 * range and for degenerate key sets. A key lists its time, value, incoming tangent and outgoing
 * tangent. Evaluate blends two neighbouring keys using the first one's outgoing and the second
 * one's incoming tangent.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, PassesThroughItsKeysWhateverTheirOrder) {
    // The keys are given in the order 2, 0, 1, and the constructor has to sort them by time.
    const AnimationCurve curve(
        {{2.0f, 5.0f, 1.0f, -3.0f}, {0.0f, 1.0f, 0.0f, 2.0f}, {1.0f, -2.0f, 4.0f, 4.0f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), -2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
}

TEST(AnimationCurveTest, InterpolatesWithHermiteSegments) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // The straight line covers 10 units in 2 seconds, so 1.5 is a quarter of the way: 10 + 0.25 *
    // 10 = 12.5. In the two-second bulge the slopes are multiplied by the length: 0.125 * 2 * 4 +
    // 0.125 * 2 * 4 = 2.
    const Case cases[] = {
        {"linear helper is a straight line", AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 1.5f, 12.5f},
        {"ease-in-out midpoint", AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 8.0f), 1.0f, 4.0f},
        // Flat ends give smoothstep: 3s^2 - 2s^3 at s = 0.25 is 0.15625.
        {"ease-in-out quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 8.0f), 0.5f, 1.25f},
        // Equal keys, steep slopes: 0.125 * 4 - 0.125 * -4 at the middle.
        {"tangents bulge the segment", AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}}),
         0.5f, 1.0f},
        // Tangents are per second, so a longer segment bulges further.
        {"tangents scale with segment length",
         AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {2.0f, 0.0f, -4.0f, 0.0f}}), 1.0f, 2.0f},
        {"second segment of three", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 2, 1, 1}}), 1.25f, 1.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurveTest, ClampsOutsideTheKeyRange) {
    const AnimationCurve curve = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(100.0f), 20.0f);
}

TEST(AnimationCurveTest, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve({}).Evaluate(0.5f), 0.0f);
    // A single key holds its value both before and after its time.
    EXPECT_EQ(AnimationCurve({{1.0f, 7.0f}}).Evaluate(0.0f), 7.0f);
    EXPECT_EQ(AnimationCurve({{1.0f, 7.0f}}).Evaluate(2.0f), 7.0f);
    // Two keys at one time make a step rather than a division by zero.
    const AnimationCurve step({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.999f), 0.0f);
    // At the shared time the later of the two keys wins. Sorting must therefore keep keys of equal
    // time in the order given.
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
    // Start and end coincide here, so a slope computed as rise over run would be 0 / 0.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1.0f, 3.0f, 1.0f, 3.0f).Evaluate(1.0f), 3.0f);
}

}  // namespace
}  // namespace engine
