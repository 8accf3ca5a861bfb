#include "engine/tween/Tween.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    // Fewer loops than already played: park at the new end so the next update completes it.
    if (loops_ > 0 && completedLoops_ >= loops_) {
        completedLoops_ = loops_ - 1;
        loopTime_ = duration_;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetLink(const Component& component, bool pauseWhileInactive) {
    link_ = &component;
    linkAlive_ = component.LivenessToken();
    pauseWhileInactive_ = pauseWhileInactive;
    if (!target_) target_ = &component;
    return *this;
}

bool Tween::LinkAllowsTick() {
    if (!link_) return true;
    if (linkAlive_.expired()) {
        link_ = nullptr;
        Kill();
        return false;
    }
    return !pauseWhileInactive_ || link_->gameObject().activeInHierarchy();
}

Tween& Tween::OnStart(Callback fn) {
    return SetHandler(kStart, std::move(fn));
}
Tween& Tween::OnUpdate(Callback fn) {
    return SetHandler(kUpdate, std::move(fn));
}
Tween& Tween::OnComplete(Callback fn) {
    return SetHandler(kComplete, std::move(fn));
}
Tween& Tween::OnKill(Callback fn) {
    return SetHandler(kKill, std::move(fn));
}

void Tween::Play() {
    paused_ = false;
}

void Tween::Pause() {
    paused_ = true;
}

void Tween::PlayBackwards() {
    // At its end with auto-kill on, a tween is being killed: only its own handlers still reach it,
    // and turning it round from there would leave it running back while its owner thinks it done.
    if (killed_ || AtVeryStart() || (autoKill_ && AtLastLoopEnd())) return;
    backwards_ = true;
    paused_ = false;
    complete_ = false;
}

void Tween::PlayForward() {
    if (killed_) return;
    backwards_ = false;
    paused_ = false;
    if (complete_ && !AtDirectionEnd()) complete_ = false;
}

void Tween::Restart() {
    if (killed_) return;
    completedLoops_ = 0;
    loopTime_ = 0.0f;
    backwards_ = false;
    paused_ = false;
    complete_ = false;
    delayLeft_ = delay_;
    if (started_) Restarting();
    // Snap back now rather than after the delay. Not before the first start (no start value yet),
    // and not for a zero-length tween, whose only state is "done".
    if (started_ && duration_ > 0.0f) Apply();
}

void Tween::Complete() {
    // A finished tween just turned back has not moved yet: it is left to run back.
    if (killed_ || (complete_ && !backwards_) || AtLastLoopEnd()) return;
    if (!started_) {
        delayLeft_ = 0.0f;
        StartNow();
        if (killed_ || complete_) return;
    }
    Completing();
    backwards_ = false;
    if (loops_ > 0) completedLoops_ = loops_ - 1;
    loopTime_ = duration_;
    Apply();
    if (killed_ || complete_) return;
    Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) {
        Complete();
        if (killed_) return;
    }
    killed_ = true;
    Killed();
    Fire(kKill);
}

float Tween::Elapsed() const {
    return static_cast<float>(completedLoops_) * duration_ + loopTime_;
}

void Tween::Release() {
    for (auto& handler : handlers_) handler = nullptr;
}

float Tween::EasedProgress(float progress) const {
    return curve_ ? curve_->Evaluate(progress) : EvaluateEase(ease_, progress);
}

void Tween::Tick(float scaledDt, float unscaledDt) {
    if (killed_ || paused_ || complete_ || parent_ != nullptr) return;
    if (!LinkAllowsTick()) return;
    float dt = ignoreTimeScale_ ? unscaledDt : scaledDt;
    if (!(dt > 0.0f)) dt = 0.0f;  // negative or NaN steps never move the clock

    if (backwards_) {
        delayLeft_ = 0.0f;
    } else if (delayLeft_ > 0.0f) {
        if (delayLeft_ > dt) {
            delayLeft_ -= dt;
            return;
        }
        // The part of the step past the delay already counts, so timing doesn't depend on the
        // frame rate.
        dt -= delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!started_) {
        StartNow();
        if (killed_ || paused_ || complete_) return;
    }

    Advance(dt);
    Apply();
    if (killed_) return;
    Fire(kUpdate);
    if (killed_) return;
    // Checked on the position rather than remembered from Advance: a handler may have restarted,
    // reversed or completed the tween.
    if (!complete_ && AtDirectionEnd()) Finish();
}

void Tween::StartNow() {
    started_ = true;
    delayLeft_ = 0.0f;
    Begin();
    if (killed_) return;
    Fire(kStart);
}

void Tween::Advance(float dt) {
    if (duration_ <= 0.0f) {
        // Instantaneous: all loops pass at once.
        completedLoops_ = backwards_ || loops_ < 0 ? 0 : loops_ - 1;
        loopTime_ = 0.0f;
        return;
    }
    if (!backwards_) {
        loopTime_ += dt;
        if (loopTime_ < duration_) return;
        // Division rather than a loop: one long frame may cross many short loops.
        const float wraps = std::floor(loopTime_ / duration_);
        if (loops_ > 0 && wraps > static_cast<float>(loops_ - 1 - completedLoops_)) {
            completedLoops_ = loops_ - 1;
            loopTime_ = duration_;
            return;
        }
        completedLoops_ += static_cast<int>(wraps);
        loopTime_ = std::clamp(loopTime_ - wraps * duration_, 0.0f, duration_);
    } else {
        loopTime_ -= dt;
        if (loopTime_ >= 0.0f) return;
        const float wraps = std::ceil(-loopTime_ / duration_);
        if (wraps > static_cast<float>(completedLoops_)) {
            completedLoops_ = 0;
            loopTime_ = 0.0f;
            return;
        }
        completedLoops_ -= static_cast<int>(wraps);
        loopTime_ = std::clamp(loopTime_ + wraps * duration_, 0.0f, duration_);
    }
}

void Tween::Apply() {
    const bool mirrored = loopType_ == LoopType::Yoyo && completedLoops_ % 2 != 0;
    float time = loopTime_;
    // A zero-length loop has no time to speak of: it is at its end unless heading back.
    float progress = duration_ > 0.0f ? loopTime_ / duration_ : (backwards_ ? 0.0f : 1.0f);
    if (mirrored) {
        time = duration_ - time;
        progress = 1.0f - progress;
    }
    Evaluate(time, progress, loopType_ == LoopType::Incremental ? completedLoops_ : 0);
}

bool Tween::AtVeryStart() const {
    if (!started_) return true;
    // A zero-length tween has no time: its side is the direction it last played in.
    if (duration_ <= 0.0f) return backwards_;
    return completedLoops_ == 0 && loopTime_ <= 0.0f;
}

bool Tween::AtLastLoopEnd() const {
    if (!started_ || loops_ < 0) return false;
    if (duration_ <= 0.0f) return !backwards_;
    return completedLoops_ >= loops_ - 1 && loopTime_ >= duration_;
}

bool Tween::AtDirectionEnd() const {
    if (backwards_) return completedLoops_ == 0 && loopTime_ <= 0.0f;
    if (duration_ <= 0.0f) return true;
    return loops_ > 0 && completedLoops_ >= loops_ - 1 && loopTime_ >= duration_;
}

void Tween::Finish() {
    complete_ = true;
    if (!backwards_) {
        ReachedEnd();
        if (killed_ || !complete_) return;
    }
    Fire(kComplete);
    if (!killed_ && complete_ && autoKill_) Kill();
}

Tween& Tween::SetHandler(Slot slot, Callback fn) {
    handlers_[slot] = std::move(fn);
    const auto bit = static_cast<std::uint8_t>(1u << slot);
    if (firing_ & bit) replaced_ |= bit;
    return *this;
}

void Tween::Fire(Slot slot) {
    if (!handlers_[slot]) return;
    // The handler runs from a local so that replacing it from inside cannot destroy it mid-call.
    const auto bit = static_cast<std::uint8_t>(1u << slot);
    Callback running = std::move(handlers_[slot]);
    handlers_[slot] = nullptr;
    firing_ |= bit;
    replaced_ &= static_cast<std::uint8_t>(~bit);
    running();
    firing_ &= static_cast<std::uint8_t>(~bit);
    if (!(replaced_ & bit)) handlers_[slot] = std::move(running);
}

}  // namespace engine
