/*
 * Builds tweens and hands them to the installed runner, which then drives them. A factory call
 * finds the runner, replaces a negative or NaN duration with 0, moves the callbacks into a new
 * tween, and adds it; if a needed callback is empty, the tween is killed and returned without
 * being added. Punch, Shake and Path also pass a builder, a function that takes the start value
 * and returns a second function from progress to value, so anything relative to the start waits
 * until that value is known. All shakes draw from one shared generator, so the order in which they
 * start decides which numbers each gets.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/DelayedCallTween.h"
#include "engine/tween/ShapeTween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

TweenRunner& RequireRunner(std::string_view call) {
    TweenRunner* runner = TweenRunner::Current();
    if (runner == nullptr) {
        throw std::logic_error(
            fmt::format("Tweens::{}: no TweenRunner installed (TweenRunner::SetCurrent)", call));
    }
    return *runner;
}

float CheckedDuration(std::string_view call, float duration) {
    // NaN fails this comparison too, so it falls through to the warning and becomes 0; positive
    // infinity passes.
    if (duration >= 0.0f) return duration;
    Log::Format(LogLevel::Warning, "Tweens::{}: duration {} is negative or not a number; using 0", call,
                duration);
    return 0.0f;
}

// Added to no runner and killed at once: every call on it is a harmless no-op.
TweenPtr Inert(TweenPtr tween) {
    tween->Kill();
    return tween;
}

// Shared by To and FromTo. To passes a getter and a zero start; FromTo passes a null getter with
// the real start and clears needsGetter, so that null is not reported as missing.
template <class T>
TweenPtr Create(std::string_view call, std::function<T()> getter, std::function<void(T)> setter, T start,
                T end, float duration, bool needsGetter) {
    TweenRunner& runner = RequireRunner(call);
    duration = CheckedDuration(call, duration);
    // Tested before the callbacks are moved into the tween: a moved-from std::function may be
    // empty, so a later test could reject a good tween.
    const bool missing = !setter || (needsGetter && !getter);
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), start, end, duration);
    if (missing) {
        Log::Format(LogLevel::Error, "Tweens::{}: {} is empty; the tween will do nothing", call,
                    needsGetter ? "the getter or setter" : "the setter");
        return Inert(std::move(tween));
    }
    // The runner gets its own shared pointer, so the tween keeps running even if the caller drops
    // the returned one.
    runner.Add(tween);
    return tween;
}

// Counterpart of Create for builder-driven tweens. The getter is required here, as every shape is
// laid out around the value it reads.
template <class T>
TweenPtr CreateShape(std::string_view call, std::function<T()> getter, std::function<void(T)> setter,
                     typename ShapeTween<T>::Builder builder, float duration) {
    TweenRunner& runner = RequireRunner(call);
    duration = CheckedDuration(call, duration);
    const bool missing = !getter || !setter;
    auto tween =
        std::make_shared<ShapeTween<T>>(std::move(getter), std::move(setter), std::move(builder), duration);
    if (missing) {
        Log::Format(LogLevel::Error, "Tweens::{}: the getter or setter is empty; the tween will do nothing",
                    call);
        return Inert(std::move(tween));
    }
    runner.Add(tween);
    return tween;
}

int CheckedVibrato(std::string_view call, int vibrato) {
    // The shake builders rely on this floor: they size a vector from the count, where a negative
    // value would wrap to a huge size, and FadeFor divides by it.
    if (vibrato >= 1) return vibrato;
    Log::Format(LogLevel::Warning, "Tweens::{}: vibrato {} is below 1; using 1", call, vibrato);
    return 1;
}

// 0 at t <= 0 and from t >= 1 on, so the value lands exactly on the start whatever the ease does.
template <class T>
typename ShapeTween<T>::Builder PunchShape(T punch, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // Both lambdas capture by value, so the inner one owns copies of start and the settings and
    // can outlive this call and the builder.
    return [=](const T& start) {
        return [=](float t) -> T {
            // Written as a negation so that NaN also returns the start value.
            if (!(t > 0.0f && t < 1.0f)) return start;
            // With vibrato 10, t = 0.05 is the peak of the first half-swing: the sine is 1, the
            // fade 0.95, so the value is start + 0.95 * punch. At t = 0.15 the sine is -1;
            // elasticity 0.5 halves it and the fade is 0.85, giving start - 0.425 * punch.
            float wave = std::sin(t * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
            if (wave < 0.0f) wave *= elasticity;
            return start + punch * (wave * (1.0f - t));
        };
    };
}

// A function-local static is built on first use, so the generator is ready even when reached
// during static initialisation.
std::mt19937& ShakeRandom() {
    static std::mt19937 generator;
    return generator;
}

// The constant exists so that its initialiser registers the callback at start-up. The callback
// returns the generator to its default seed, undoing any SeedShake.
const bool shakeResetRegistered = ProcessState::Register(
    ProcessState::Layer::Engine, [] { ShakeRandom().seed(std::mt19937::default_seed); });

// Uniform in [0, 1), computed here rather than by std::uniform_real_distribution, whose output
// differs between standard libraries: a seed must give the same shake everywhere.
float Uniform() {
    // Dropping 8 of the 32 bits leaves 24, which a float holds exactly. The largest result is
    // 16777215 / 16777216, still below 1; with all 32 bits, rounding could produce 1.
    return static_cast<float>(ShakeRandom()() >> 8) * (1.0f / 16777216.0f);
}

// Takes two draws, height before angle, in separate statements so their order is fixed. Swapping
// them would change the shake a given seed produces.
glm::vec3 RandomDirection() {
    // Uniform on the sphere: uniform height and uniform angle around it.
    const float z = 2.0f * Uniform() - 1.0f;
    const float angle = 2.0f * std::numbers::pi_v<float> * Uniform();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Offsets at evenly spaced keys, zero at the first and last, straight lines between them.
template <class T>
typename ShapeTween<T>::Shape KeyedShape(const T& start, std::vector<T> offsets) {
    return [start, offsets = std::move(offsets)](float t) -> T {
        if (!(t > 0.0f && t < 1.0f)) return start;
        // Needs at least two offsets; the shake builders supply vibrato + 2. With 12 offsets there
        // are 11 segments, so t = 0.25 gives at = 2.75: segment 2, three quarters of the way from
        // offsets[2] to offsets[3].
        const float at = t * static_cast<float>(offsets.size() - 1);
        // The cap keeps i + 1 a valid index should the product reach the last key; u is then 1 and
        // the last offset applies whole.
        const auto i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
        const float u = at - static_cast<float>(i);
        return start + offsets[i] + (offsets[i + 1] - offsets[i]) * u;
    };
}

// Key 0 keeps full size and, for a count of 10, key 9 keeps a tenth. No key fades to zero here;
// the return to the start comes from the extra zero key at the end.
float FadeFor(bool fadeOut, int key, int count) {
    return fadeOut ? 1.0f - static_cast<float>(key) / static_cast<float>(count) : 1.0f;
}

ShapeTween<float>::Builder ShakeShape(float strength, int vibrato, float randomness, bool fadeOut) {
    const float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
    // The draws happen when the builder is run with a start value, not when the tween is created,
    // so a SeedShake call in between still counts.
    return [=](const float& start) {
        std::vector<float> offsets(static_cast<std::size_t>(vibrato) + 2, 0.0f);
        float side = Uniform() < 0.5f ? -1.0f : 1.0f;
        for (int k = 0; k < vibrato; ++k) {
            // Strength 4, randomness 90 (spread 0.5), a draw of 0.5 and key 5 of 10 give 4 * 0.75
            // * 0.5 = 1.5, on the current side.
            offsets[static_cast<std::size_t>(k) + 1] =
                side * strength * (1.0f - spread * Uniform()) * FadeFor(fadeOut, k, vibrato);
            side = -side;
        }
        return KeyedShape<float>(start, std::move(offsets));
    };
}

ShapeTween<glm::vec3>::Builder ShakeShape(glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const float maxTurn = std::clamp(randomness, 0.0f, 180.0f) * (std::numbers::pi_v<float> / 180.0f);
    return [=](const glm::vec3& start) {
        std::vector<glm::vec3> offsets(static_cast<std::size_t>(vibrato) + 2, glm::vec3(0.0f));
        glm::vec3 direction = RandomDirection();
        for (int k = 0; k < vibrato; ++k) {
            // The product is per component, so a zero in strength keeps that axis still.
            offsets[static_cast<std::size_t>(k) + 1] = strength * direction * FadeFor(fadeOut, k, vibrato);
            // Back the way it came, turned about a random axis square to that way.
            const glm::vec3 back = -direction;
            // Set before the axis test, so the early continue leaves a valid direction for the
            // next key.
            direction = back;
            const glm::vec3 axis = glm::cross(back, RandomDirection());
            const float axisLength = glm::length(axis);
            if (axisLength < 1e-4f) continue;  // the draw was parallel to it: go straight back
            const float turn = maxTurn * Uniform();
            // Rotates back by turn about the unit axis. The axis is square to back, so these two
            // terms suffice and the length stays 1. With randomness 0 the turn is 0 and the shake
            // stays on one line.
            direction = back * std::cos(turn) + glm::cross(axis / axisLength, back) * std::sin(turn);
        }
        return KeyedShape<glm::vec3>(start, std::move(offsets));
    };
}

// Requires at least one waypoint, which Path checks: with none, segments would be 0 and segments -
// 1 would wrap around.
ShapeTween<glm::vec3>::Builder PathShape(std::vector<glm::vec3> waypoints) {
    return [waypoints = std::move(waypoints)](const glm::vec3& start) -> ShapeTween<glm::vec3>::Shape {
        std::vector<glm::vec3> points;
        points.reserve(waypoints.size() + 1);
        points.push_back(start);
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        return [points = std::move(points)](float t) -> glm::vec3 {
            if (!(t > 0.0f)) return points.front();
            if (t >= 1.0f) return points.back();
            const std::size_t segments = points.size() - 1;
            // Three waypoints make four points and three segments, so t = 0.5 gives at = 1.5:
            // halfway from the first waypoint to the second, with the start and the third waypoint
            // as outer neighbours.
            const float at = t * static_cast<float>(segments);
            const auto i = std::min(static_cast<std::size_t>(at), segments - 1);
            const float u = at - static_cast<float>(i);
            // Mirrored neighbours at the ends keep the curve heading straight out of them.
            const glm::vec3 p1 = points[i];
            const glm::vec3 p2 = points[i + 1];
            const glm::vec3 p0 = i > 0 ? points[i - 1] : 2.0f * p1 - p2;
            const glm::vec3 p3 = i + 2 < points.size() ? points[i + 2] : 2.0f * p2 - p1;
            // Gives p1 at u = 0 and p2 at u = 1, with slope (p2 - p0) / 2 at p1, which the
            // previous segment shares, so joints are smooth. With a single waypoint both
            // neighbours are mirrored, the square and cubic terms cancel, and the path is a
            // straight line.
            return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (u * u) +
                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * (u * u * u));
        };
    };
}

}  // namespace

std::shared_ptr<Sequence> Tweens::Sequence() {
    TweenRunner& runner = RequireRunner("Sequence");
    // Qualified because, inside this member function, plain Sequence names the function itself.
    auto sequence = std::make_shared<engine::Sequence>();
    runner.Add(sequence);
    return sequence;
}

TweenPtr Tweens::Punch(std::function<float()> getter, std::function<void(float)> setter, float punch,
                       float duration, int vibrato, float elasticity) {
    // Arguments are evaluated before CreateShape runs, so a vibrato warning can be logged even
    // when the call then throws for want of a runner.
    return CreateShape<float>("Punch", std::move(getter), std::move(setter),
                              PunchShape(punch, CheckedVibrato("Punch", vibrato), elasticity), duration);
}

TweenPtr Tweens::Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return CreateShape<glm::vec3>("Punch", std::move(getter), std::move(setter),
                                  PunchShape(punch, CheckedVibrato("Punch", vibrato), elasticity), duration);
}

TweenPtr Tweens::Shake(std::function<float()> getter, std::function<void(float)> setter, float duration,
                       float strength, int vibrato, float randomness, bool fadeOut) {
    return CreateShape<float>("Shake", std::move(getter), std::move(setter),
                              ShakeShape(strength, CheckedVibrato("Shake", vibrato), randomness, fadeOut),
                              duration);
}

TweenPtr Tweens::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return CreateShape<glm::vec3>("Shake", std::move(getter), std::move(setter),
                                  ShakeShape(strength, CheckedVibrato("Shake", vibrato), randomness, fadeOut),
                                  duration);
}

// Shakes already started keep the offsets they drew; only later draws change. Needs no runner.
void Tweens::SeedShake(std::uint32_t seed) {
    ShakeRandom().seed(seed);
}

TweenPtr Tweens::Path(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      std::vector<glm::vec3> waypoints, float duration) {
    if (waypoints.empty()) {
        // Called only for its throw, so an empty path without a runner fails the same way as a
        // valid one.
        RequireRunner("Path");
        Log::Error("Tweens::Path: no waypoints; the tween will do nothing");
        return Inert(std::make_shared<ShapeTween<glm::vec3>>(nullptr, nullptr, nullptr, 0.0f));
    }
    return CreateShape<glm::vec3>("Path", std::move(getter), std::move(setter),
                                  PathShape(std::move(waypoints)), duration);
}

TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
    return Create<float>("To", std::move(getter), std::move(setter), 0.0f, end, duration, true);
}

TweenPtr Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                    float duration) {
    return Create<glm::vec2>("To", std::move(getter), std::move(setter), glm::vec2(0.0f), end, duration,
                             true);
}

TweenPtr Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                    float duration) {
    return Create<glm::vec3>("To", std::move(getter), std::move(setter), glm::vec3(0.0f), end, duration,
                             true);
}

TweenPtr Tweens::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                    float duration) {
    return Create<glm::vec4>("To", std::move(getter), std::move(setter), glm::vec4(0.0f), end, duration,
                             true);
}

TweenPtr Tweens::FromTo(std::function<void(float)> setter, float start, float end, float duration) {
    return Create<float>("FromTo", nullptr, std::move(setter), start, end, duration, false);
}

TweenPtr Tweens::FromTo(std::function<void(glm::vec2)> setter, glm::vec2 start, glm::vec2 end,
                        float duration) {
    return Create<glm::vec2>("FromTo", nullptr, std::move(setter), start, end, duration, false);
}

TweenPtr Tweens::FromTo(std::function<void(glm::vec3)> setter, glm::vec3 start, glm::vec3 end,
                        float duration) {
    return Create<glm::vec3>("FromTo", nullptr, std::move(setter), start, end, duration, false);
}

TweenPtr Tweens::FromTo(std::function<void(glm::vec4)> setter, glm::vec4 start, glm::vec4 end,
                        float duration) {
    return Create<glm::vec4>("FromTo", nullptr, std::move(setter), start, end, duration, false);
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenRunner& runner = RequireRunner("DelayedCall");
    delay = CheckedDuration("DelayedCall", delay);
    // Read before the callback is moved into the tween, as in Create.
    const bool missing = !callback;
    auto tween = std::make_shared<DelayedCallTween>(delay, std::move(callback));
    tween->SetUpdate(ignoreTimeScale);
    if (missing) {
        Log::Error("Tweens::DelayedCall: the callback is empty; nothing will be called");
        return Inert(std::move(tween));
    }
    runner.Add(tween);
    return tween;
}

// Tweens driven by a sequence are skipped and not counted; they have to be killed through their
// sequence. An empty id returns 0.
int Tweens::Kill(std::string_view id, bool complete) {
    return RequireRunner("Kill").KillById(id, complete);
}

// Null turns into the empty id, which matches nothing, since a string_view must not be built from
// a null pointer.
int Tweens::Kill(const char* id, bool complete) {
    return Kill(std::string_view(id == nullptr ? "" : id), complete);
}

// Compares addresses only, so pass the same pointer that was given to SetTarget: with multiple
// inheritance, a base and a derived pointer to one object can differ.
int Tweens::Kill(const void* target, bool complete) {
    return RequireRunner("Kill").KillByTarget(target, complete);
}

}  // namespace engine
