#pragma once
// Tweens: creates tweens on TweenRunner::Current(). Every call throws std::logic_error when no
// runner is installed. A missing getter/setter/callback is logged and yields an already-killed
// tween, so chained setters stay safe.
//
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f)
//       ->SetEase(Ease::OutQuad).SetTarget(this);

#include <functional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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

    // Kills the tweens with this id; returns how many.
    static int Kill(std::string_view id, bool complete = false);
    // Same; keeps string literals from resolving to the target overload.
    static int Kill(const char* id, bool complete = false);
    // Kills the tweens with this target; returns how many.
    static int Kill(const void* target, bool complete = false);
};

}  // namespace engine
