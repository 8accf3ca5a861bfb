/*
 * Tests Punch, which swings a value along a given offset and back, and Shake, which jolts it by
 * changing offsets. Both are relative to the value found when the tween starts, and both must end
 * on exactly that value. The tests build a one-second tween, sample it over 64 frames with
 * RunFloat or RunVec and check bounds, direction and fading on the samples. Two further tests
 * cover repeatable seeds and bad arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

class PunchShakeTest : public TweenFixture {
protected:
    // Steps a second-long tween in 64 frames (exact in binary) and returns the value after each.
    std::vector<float> RunFloat() {
        // Since 64 steps of 1/64 add up to exactly 1, the last sample is the finished tween and
        // can be compared without tolerance.
        std::vector<float> samples;
        for (int i = 0; i < 64; ++i) {
            Step(1.0f / 64.0f);
            samples.push_back(value);
        }
        return samples;
    }
    std::vector<glm::vec3> RunVec() {
        std::vector<glm::vec3> samples;
        for (int i = 0; i < 64; ++i) {
            Step(1.0f / 64.0f);
            samples.push_back(position);
        }
        return samples;
    }
    // The duration is fixed at one second to match the sampling helpers.
    TweenPtr ShakeFloat(float strength, int vibrato, float randomness, bool fadeOut) {
        return Tweens::Shake([this] { return value; }, [this](float v) { value = v; }, 1.0f, strength,
                             vibrato, randomness, fadeOut);
    }
    TweenPtr ShakeVec(glm::vec3 strength) {
        return Tweens::Shake([this] { return position; }, [this](glm::vec3 p) { position = p; }, 1.0f,
                             strength);
    }

    // A start away from the origin exposes a tween that writes bare offsets instead of adding them
    // to the start.
    glm::vec3 position{1.0f, 2.0f, 3.0f};
};

TEST_F(PunchShakeTest, PunchSwingsAroundTheStartWithFadingSizeAndEndsOnIt) {
    struct Case {
        float elasticity;
        float lowest;  // how far below the start it may swing, as a share of the punch
    };
    // Elasticity scales the swing to the far side of the start: at 1 it may reach the full punch,
    // at 0 the value must not go below the start.
    for (const Case& k : {Case{1.0f, -1.0f}, Case{0.5f, -0.5f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(k.elasticity);
        value = 5.0f;
        // The returned handle is dropped, and the tween still runs when the fixture steps.
        Tweens::Punch([this] { return value; }, [this](float v) { value = v; }, 2.0f, 1.0f, 10, k.elasticity);
        value = 4.0f;  // read when the tween starts, not when it is made
        const auto samples = RunFloat();
        EXPECT_EQ(samples.back(), 4.0f);
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        // The start is 4 and the punch 2, so the peak lies above 5.5 and at most at 6. With
        // elasticity 0.5 the lowest point lies between 3 and 3.75.
        EXPECT_GT(*high, 4.0f + 1.5f);
        EXPECT_LE(*high, 4.0f + 2.0f);
        EXPECT_GE(*low, 4.0f + 2.0f * k.lowest - 1e-5f);
        if (k.elasticity > 0.0f) {
            EXPECT_LT(*low, 4.0f - 0.5f * k.elasticity);
        }
        // Fading: the second half swings less than the first.
        const auto size = [](float v) { return std::abs(v - 4.0f); };
        float firstHalf = 0.0f;
        float secondHalf = 0.0f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Samples 0 to 31 feed the first maximum and samples 32 to 63 the second.
            float& half = i < samples.size() / 2 ? firstHalf : secondHalf;
            half = std::max(half, size(samples[i]));
        }
        EXPECT_LT(secondHalf, firstHalf * 0.6f);
    }
}

TEST_F(PunchShakeTest, VectorPunchStaysOnThePunchLine) {
    const glm::vec3 start = position;
    const glm::vec3 punch(0.0f, 1.0f, -2.0f);
    Tweens::Punch([this] { return position; }, [this](glm::vec3 p) { position = p; }, punch, 1.0f, 6);
    bool moved = false;
    for (const auto& p : RunVec()) {
        // The cross product vanishes exactly when the offset is parallel to the punch, in either
        // direction.
        EXPECT_NEAR(glm::length(glm::cross(p - start, punch)), 0.0f, 1e-4f);
        // Without this check a punch that never moved would pass, as a zero offset also lies on
        // the line.
        moved = moved || glm::length(p - start) > 0.5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(position, start);
}

TEST_F(PunchShakeTest, ShakeStaysWithinStrengthAndEndsOnTheStart) {
    const glm::vec3 start = position;
    const glm::vec3 strength(1.0f, 2.0f, 0.0f);  // a flat shake
    ShakeVec(strength);
    float farthest = 0.0f;
    for (const auto& p : RunVec()) {
        const glm::vec3 offset = p - start;
        EXPECT_LE(std::abs(offset.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(offset.y), strength.y + 1e-5f);
        // An axis with zero strength must not drift at all, so this comparison is exact.
        EXPECT_EQ(offset.z, 0.0f);
        farthest = std::max(farthest, glm::length(offset));
    }
    // Rules out a shake that stays within its bounds by hardly moving.
    EXPECT_GT(farthest, 0.3f);
    EXPECT_EQ(position, start);
}

TEST_F(PunchShakeTest, ShakeIsRepeatableForASeed) {
    const auto run = [this](std::uint32_t seed) {
        // Seeding has to come before the shake is made and stepped. Both runs with seed 7 then
        // have to match sample for sample.
        Tweens::SeedShake(seed);
        // The fixture starts elsewhere, so without this the first run would have a different start
        // from the later ones.
        position = glm::vec3(0.0f);
        ShakeVec(glm::vec3(1.0f));
        return RunVec();
    };
    const auto first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(PunchShakeTest, FloatShakeWithoutRandomnessAlternatesAtFullStrength) {
    struct Case {
        bool fadeOut;
        float lastPeak;  // size of the third and last offset
    };
    for (const Case& k : {Case{false, 3.0f}, Case{true, 1.0f}}) {
        SCOPED_TRACE(k.fadeOut);
        value = 10.0f;
        ShakeFloat(3.0f, 3, 0.0f, k.fadeOut);
        // Three offsets on keys a quarter apart, the fourth key back at the start.
        const auto samples = RunFloat();
        // A quarter of a second is 16 frames, so the offsets at 0.25, 0.5 and 0.75 seconds are
        // samples 15, 31 and 47. With fading, the size falls from 3 at the first to 1 at the
        // third.
        const float peaks[] = {samples[15] - 10.0f, samples[31] - 10.0f, samples[47] - 10.0f};
        EXPECT_NEAR(std::abs(peaks[0]), 3.0f, 1e-5f);
        EXPECT_NEAR(std::abs(peaks[2]), k.lastPeak, 1e-5f);
        // A negative product means that two neighbouring offsets lie on opposite sides of the
        // start.
        for (int i = 1; i < 3; ++i) EXPECT_LT(peaks[i] * peaks[i - 1], 0.0f) << i;
        EXPECT_EQ(samples.back(), 10.0f);
    }
}

TEST_F(PunchShakeTest, BadArgumentsAreLogged) {
    int errors = 0;
    int warnings = 0;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view) {
        errors += level == LogLevel::Error;
        warnings += level == LogLevel::Warning;
    });
    auto noGetter = Tweens::Punch(
        std::function<float()>{}, [this](float v) { value = v; }, 1.0f, 1.0f);
    auto noSetter =
        Tweens::Shake([this] { return position; }, std::function<void(glm::vec3)>{}, 1.0f, glm::vec3(1.0f));
    // One error for the missing getter and one for the missing setter. Both calls still return a
    // handle that can be queried.
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(noGetter->IsActive());
    EXPECT_FALSE(noSetter->IsActive());

    value = 1.0f;
    ShakeFloat(1.0f, 0, 90.0f, true);  // vibrato raised to 1
    EXPECT_EQ(warnings, 1);
    // A single offset sits halfway through the second, so this step lands on it and the next one
    // returns to the start.
    Step(0.5f);
    EXPECT_NE(value, 1.0f);
    Step(0.5f);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace engine
