/*
 * Computes the easing curves as plain functions of progress and picks one through a table indexed
 * by the enum value. EvaluateEase is the way in: it checks the index and brings t into 0..1 before
 * the call, so the curves may rely on that range. Many InOut curves are a half-height In for t
 * below 0.5 and a half-height Out above it.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// 2*pi / period: 0.3 for the one-sided elastics, 0.45 (0.3 * 1.5) for InOut so both halves keep
// the same look once squeezed into half the time.
constexpr float kElastic = 2.0f * kPi / 0.3f;
constexpr float kElasticInOut = 2.0f * kPi / 0.45f;

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float OutSine(float t) {
    return std::sin(t * kPi * 0.5f);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1.0f) * 0.5f;
}

// Power easings share one shape: In is t^n, Out mirrors it, InOut joins the two at the middle.
template <int N>
float Pow(float x) {
    float r = x;
    for (int i = 1; i < N; ++i) r *= x;
    return r;
}
template <int N>
float InPow(float t) {
    return Pow<N>(t);
}
template <int N>
float OutPow(float t) {
    return 1.0f - Pow<N>(1.0f - t);
}
template <int N>
float InOutPow(float t) {
    // With N = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
    // halves meet at 0.5.
    return t < 0.5f ? Pow<N>(2.0f * t) * 0.5f : 1.0f - Pow<N>(2.0f - 2.0f * t) * 0.5f;
}

// The exponential curves never reach 0 (or 1) on their own, so the ends are pinned.
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(10.0f - 20.0f * t)) * 0.5f;
}

float InCirc(float t) {
    // Needs t within -1..1, as the root of a negative number is NaN; the clamp in EvaluateEase
    // ensures it.
    return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
    const float u = 2.0f * t;
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - u * u)) * 0.5f
                    : (std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)) + 1.0f) * 0.5f;
}

float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // At t = 1 the sine's argument is a quarter period (0.075 of 0.3) before zero, so the sine is
    // -1 and the curve arrives at 1.
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.075f) * kElastic);
}
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return std::exp2(-10.0f * t) * std::sin((t - 0.075f) * kElastic) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // At t = 0.5 the offset is -0.1125, a quarter of the 0.45 period, so wave is -1 and both
    // branches give 0.5.
    const float wave = std::sin((2.0f * t - 1.1125f) * kElasticInOut);
    return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave * 0.5f
                    : std::exp2(10.0f - 20.0f * t) * wave * 0.5f + 1.0f;
}

float InBack(float t) {
    // Below 0 until t passes kBack / (kBack + 1), about 0.63, which makes the dip before the rise.
    return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    const float u = 2.0f * t;
    return t < 0.5f
               ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f
               : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) * 0.5f;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // n is d squared, so the first parabola reaches 1 at t = 1 / d. The later arcs dip to 0.75,
    // 0.9375 and 0.984375 and are back at 1 at each border, which keeps the curve continuous.
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
}

using EaseFn = float (*)(float);

// Indexed by Ease; the order must match the enum.
// clang-format off
constexpr std::array<EaseFn, 31> kEases = {
    Linear,
    InSine, OutSine, InOutSine,
    InPow<2>, OutPow<2>, InOutPow<2>,
    InPow<3>, OutPow<3>, InOutPow<3>,
    InPow<4>, OutPow<4>, InOutPow<4>,
    InPow<5>, OutPow<5>, InOutPow<5>,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
static_assert(kEases.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EvaluateEase(Ease ease, float t) {
    const auto index = static_cast<std::size_t>(ease);
    // A negative enum value becomes a huge index in the unsigned cast, so this one test rejects it
    // too.
    if (index >= kEases.size()) throw std::invalid_argument("EvaluateEase: not an Ease value");
    // Written as !(t > 0) so NaN lands on 0 rather than travelling into the curves.
    if (!(t > 0.0f)) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return kEases[index](t);
}

}  // namespace engine
