#pragma once
// Tweens: creates tweens on TweenRunner::Current(). Every call throws std::logic_error when no
// runner is installed. A missing getter/setter/callback is logged and yields an already-killed
// tween, so chained setters stay safe.
//
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f)
//       ->SetEase(Ease::OutQuad).SetTarget(this);

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens {
public:
    Tweens() = delete;

    // From the getter's value when the tween starts (after its delay) to `end`.
    static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration);
    static TweenPtr To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                       glm::vec2 end, float duration);
    static TweenPtr To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       glm::vec3 end, float duration);
    // vec4 is typically a colour.
    static TweenPtr To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                       glm::vec4 end, float duration);

    // From `start` to `end`, whatever the value was before.
    static TweenPtr FromTo(std::function<void(float)> setter, float start, float end, float duration);
    static TweenPtr FromTo(std::function<void(glm::vec2)> setter, glm::vec2 start, glm::vec2 end,
                           float duration);
    static TweenPtr FromTo(std::function<void(glm::vec3)> setter, glm::vec3 start, glm::vec3 end,
                           float duration);
    static TweenPtr FromTo(std::function<void(glm::vec4)> setter, glm::vec4 start, glm::vec4 end,
                           float duration);

    // Calls `callback` after `delay` seconds (of game time, or real time if ignoreTimeScale).
    static TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // An empty sequence to fill with Append/Join/Insert before it first updates.
    static std::shared_ptr<engine::Sequence> Sequence();

    // Swings around the value read at the start (after the delay) toward `punch` and back, in
    // `vibrato` half-swings (at least 1) whose size fades to nothing, ending exactly at the start.
    // `elasticity` (0..1) scales the swings to the opposite side: 0 only ever moves toward `punch`.
    static TweenPtr Punch(std::function<float()> getter, std::function<void(float)> setter, float punch,
                          float duration, int vibrato = 10, float elasticity = 1.0f);
    static TweenPtr Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                          glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Moves through `vibrato` random offsets (at least 1) around the value read at the start, each
    // up to `strength` per axis, and ends exactly at the start. Each offset heads back the way the
    // last one came, turned by up to `randomness` degrees (0..180; for a float, how much the size
    // varies). `fadeOut` shrinks the offsets toward the end. The offsets are drawn when the tween
    // starts, from the generator SeedShake sets, so a fixed seed gives the same shake every run.
    static TweenPtr Shake(std::function<float()> getter, std::function<void(float)> setter, float duration,
                          float strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static TweenPtr Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                          float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                          bool fadeOut = true);
    // Reseeds the generator Shake draws from (seeded with std::mt19937's default seed at start-up).
    static void SeedShake(std::uint32_t seed);

    // Follows a Catmull-Rom spline through the value read at the start and then `waypoints`,
    // ending exactly at the last one. Each segment between two points takes an equal share of the
    // progress, so speed varies with segment length.
    static TweenPtr Path(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         std::vector<glm::vec3> waypoints, float duration);

    // Kills the tweens with this id; returns how many.
    static int Kill(std::string_view id, bool complete = false);
    // Same; keeps string literals from resolving to the target overload.
    static int Kill(const char* id, bool complete = false);
    // Kills the tweens with this target; returns how many.
    static int Kill(const void* target, bool complete = false);
};

}  // namespace engine
