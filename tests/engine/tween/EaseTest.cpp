/*
 * Verifies EvaluateEase in several independent ways: end points, hand-computed values, a table of
 * reference equations in double precision, and symmetries within a family of curves. The loops
 * walk the enum by its integer values, so the tests depend on the order of the enumerators. The
 * last tests cover input outside the range 0 to 1, NaN and a value beyond the enum.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Holds as long as InOutBounce stays the last enumerator and the values run from 0 without gaps.
// An ease added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The three variants of one curve shape, grouped so that the symmetry tests can compare them with
// each other.
struct Family {
    const char* name;
    Ease in, out, inOut;
};

// Linear has no variants and is left out, so the table covers 30 of the 31 eases.
constexpr std::array<Family, 10> kFamilies = {{
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
}};

// The tolerance is tighter than the plain formulas allow: 2^(10(t - 1)) at t = 0 is about 0.00098,
// not 0. The exponential ease must therefore treat its end points specially.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE("ease #" + std::to_string(i));
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked out by hand from the curves' definitions.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    // The three OutBounce points land on the first, second and third arc, whose limits are about
    // 0.364, 0.727 and 0.909.
    for (const auto& c : cases) {
        SCOPED_TRACE("ease #" + std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-6f);
    }
}

// Robert Penner's equations as he published them (t over a unit duration and change), in double
// precision, so the table below checks the float curves against an independent source.
namespace penner {
constexpr double kPi = std::numbers::pi;
double OutBounce(double t) {
    const auto arc = [t](double centre, double top) { return 7.5625 * (t - centre) * (t - centre) + top; };
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return arc(1.5 / 2.75, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25 / 2.75, 0.9375);
    return arc(2.625 / 2.75, 0.984375);
}
// The first half is the power curve squeezed into half the time and height, and the second half is
// its mirror image. For t = 0.75 and n = 2, t becomes 1.5 and the result is 1 - 0.5 * 0.5^2 =
// 0.875.
double InOutPower(double t, int n) {
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, n);
    return 1 - 0.5 * std::pow(2 - t, n);
}
// The shift by a quarter period puts the sine at -1 when t is 1, so the curve ends exactly on 1.
// At t = 0 it is merely close to 0.
double InElastic(double t, double p) {
    const double s = p / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p));
}
// At t = 0 the sine is -1 and cancels the added 1, so this curve starts on 0 and decays towards 1.
double OutElastic(double t, double p) {
    return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
}
}  // namespace penner

TEST(EaseTest, MatchesThePennerEquationsAcrossTheCurve) {
    using penner::kPi;
    // The overshoot constant of the Back curves. The larger it is, the further they swing past
    // their ends.
    const double s = 1.70158;
    // The index is the enum value, so the entries must stand in enumerator order. An entry missing
    // at the end would leave an empty std::function, which throws when called.
    const std::array<std::function<double(double)>, kEaseCount> reference = {
        [](double t) { return t; },
        [](double t) { return -std::cos(t * kPi / 2) + 1; },
        [](double t) { return std::sin(t * kPi / 2); },
        [](double t) { return -0.5 * (std::cos(kPi * t) - 1); },
        [](double t) { return t * t; },
        [](double t) { return -t * (t - 2); },
        [](double t) { return penner::InOutPower(t, 2); },
        [](double t) { return t * t * t; },
        [](double t) { return std::pow(t - 1, 3) + 1; },
        [](double t) { return penner::InOutPower(t, 3); },
        [](double t) { return std::pow(t, 4); },
        [](double t) { return -(std::pow(t - 1, 4) - 1); },
        [](double t) { return penner::InOutPower(t, 4); },
        [](double t) { return std::pow(t, 5); },
        [](double t) { return std::pow(t - 1, 5) + 1; },
        [](double t) { return penner::InOutPower(t, 5); },
        [](double t) { return std::pow(2, 10 * (t - 1)); },
        [](double t) { return -std::pow(2, -10 * t) + 1; },
        [](double t) {
            t *= 2;
            if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
            // Here t runs from 1 to 2, so t - 1 is the progress through the second half. For an
            // original t of 0.75 this gives 0.5 * (2 - 2^-5) = 0.984375.
            return 0.5 * (-std::pow(2, -10 * (t - 1)) + 2);
        },
        [](double t) { return -(std::sqrt(1 - t * t) - 1); },
        [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); },
        [](double t) {
            t *= 2;
            if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
            // Moves the second half to the range -1 to 0, where the circle rises back to its top
            // at t = 0.
            t -= 2;
            return 0.5 * (std::sqrt(1 - t * t) + 1);
        },
        [](double t) { return penner::InElastic(t, 0.3); },
        [](double t) { return penner::OutElastic(t, 0.3); },
        [](double t) {
            t *= 2;
            // The period is 0.45 instead of the 0.3 used by the plain In and Out curves, so this
            // is not a squeezed copy of them.
            if (t < 1) return 0.5 * penner::InElastic(t, 0.45);
            return 0.5 * penner::OutElastic(t - 1, 0.45) + 0.5;
        },
        [s](double t) { return t * t * ((s + 1) * t - s); },
        [s](double t) {
            // With t between -1 and 0 the cubic is 0 at the end of the curve, which leaves exactly
            // 1.
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        },
        [s](double t) {
            // The stretched overshoot, about 2.595, applies to both halves.
            const double k = s * 1.525;
            t *= 2;
            if (t < 1) return 0.5 * (t * t * ((k + 1) * t - k));
            t -= 2;
            return 0.5 * (t * t * ((k + 1) * t + k) + 2);
        },
        [](double t) { return 1 - penner::OutBounce(1 - t); },
        [](double t) { return penner::OutBounce(t); },
        [](double t) {
            // At t = 0.25 this is 0.5 * (1 - OutBounce(0.5)) = 0.5 * 0.234375 = 0.1171875.
            if (t < 0.5) return 0.5 * (1 - penner::OutBounce(1 - 2 * t));
            return 0.5 * penner::OutBounce(2 * t - 1) + 0.5;
        },
    };
    // Every branch of the piecewise curves (the four bounce arcs, both halves of InOut) is hit.
    const float samples[] = {0.05f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.8f, 0.95f};
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE("ease #" + std::to_string(i));
        for (float t : samples) {
            SCOPED_TRACE(t);
            EXPECT_NEAR(EvaluateEase(static_cast<Ease>(i), t), reference[i](t), 2e-5);
        }
    }
}

// Structural identities catch a wrong constant or branch anywhere along a curve, not just at the
// handful of points above.
TEST(EaseTest, FamiliesAreMirrorImages) {
    for (const auto& f : kFamilies) {
        SCOPED_TRACE(f.name);
        // The mirror rule forces the midpoint to 0.5, because f(0.5) must equal 1 - f(0.5).
        EXPECT_NEAR(EvaluateEase(f.inOut, 0.5f), 0.5f, 1e-5f);
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            SCOPED_TRACE(t);
            // Out is In turned by half a circle. For Quad at 0.25 both sides are 1 - 0.75^2 =
            // 0.4375.
            EXPECT_NEAR(EvaluateEase(f.out, t), 1.0f - EvaluateEase(f.in, 1.0f - t), 1e-5f);
            EXPECT_NEAR(EvaluateEase(f.inOut, t), 1.0f - EvaluateEase(f.inOut, 1.0f - t), 1e-5f);
        }
    }
}

TEST(EaseTest, InOutIsInCompressedIntoTheFirstHalf) {
    for (const auto& f : kFamilies) {
        // InOutElastic uses a longer period and InOutBack a larger overshoot by design.
        if (f.in == Ease::InElastic || f.in == Ease::InBack) continue;
        SCOPED_TRACE(f.name);
        // Stopping below 0.5 keeps 2t inside the range of the In curve, so clamping plays no part.
        for (float t = 0.05f; t < 0.5f; t += 0.1f) {
            SCOPED_TRACE(t);
            EXPECT_NEAR(EvaluateEase(f.inOut, t), 0.5f * EvaluateEase(f.in, 2.0f * t), 1e-5f);
        }
    }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(EvaluateEase(Ease::InQuad, -2.0f), 0.0f);
    // OutBack rises above 1 on its way, yet input past the end gives exactly 1 and not a point on
    // the extended curve.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, 3.0f), 1.0f);
    // NaN fails every ordered comparison, so it can slip past a simple range check. Here it has to
    // count as 0.
    EXPECT_EQ(EvaluateEase(Ease::InExpo, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(EaseTest, ValueOutsideTheEnumThrows) {
    // kEaseCount is the first integer past the last enumerator.
    EXPECT_THROW(EvaluateEase(static_cast<Ease>(kEaseCount), 0.5f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
