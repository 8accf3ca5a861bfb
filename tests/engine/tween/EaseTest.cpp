#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

struct Family {
    const char* name;
    Ease in, out, inOut;
};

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
    for (const auto& c : cases) {
        SCOPED_TRACE("ease #" + std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 2e-6f);
    }
}

// Structural identities catch a wrong constant or branch anywhere along a curve, not just at the
// handful of points above.
TEST(EaseTest, FamiliesAreMirrorImages) {
    for (const auto& f : kFamilies) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(EvaluateEase(f.inOut, 0.5f), 0.5f, 1e-5f);
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            SCOPED_TRACE(t);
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
        for (float t = 0.05f; t < 0.5f; t += 0.1f) {
            SCOPED_TRACE(t);
            EXPECT_NEAR(EvaluateEase(f.inOut, t), 0.5f * EvaluateEase(f.in, 2.0f * t), 1e-5f);
        }
    }
}

TEST(EaseTest, ProgressOutsideZeroToOneIsClamped) {
    EXPECT_EQ(EvaluateEase(Ease::InQuad, -2.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::OutBack, 3.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(Ease::InExpo, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(EaseTest, ValueOutsideTheEnumThrows) {
    EXPECT_THROW(EvaluateEase(static_cast<Ease>(kEaseCount), 0.5f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
