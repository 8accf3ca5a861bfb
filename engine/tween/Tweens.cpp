#include "engine/tween/Tweens.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/DelayedCallTween.h"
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

template <class T>
TweenPtr Create(std::string_view call, std::function<T()> getter, std::function<void(T)> setter, T start,
                T end, float duration, bool needsGetter) {
    TweenRunner& runner = RequireRunner(call);
    duration = CheckedDuration(call, duration);
    const bool missing = !setter || (needsGetter && !getter);
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), start, end, duration);
    if (missing) {
        Log::Format(LogLevel::Error, "Tweens::{}: {} is empty; the tween will do nothing", call,
                    needsGetter ? "the getter or setter" : "the setter");
        return Inert(std::move(tween));
    }
    runner.Add(tween);
    return tween;
}

}  // namespace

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

int Tweens::Kill(std::string_view id, bool complete) {
    return RequireRunner("Kill").KillById(id, complete);
}

int Tweens::Kill(const char* id, bool complete) {
    return Kill(std::string_view(id == nullptr ? "" : id), complete);
}

int Tweens::Kill(const void* target, bool complete) {
    return RequireRunner("Kill").KillByTarget(target, complete);
}

}  // namespace engine
