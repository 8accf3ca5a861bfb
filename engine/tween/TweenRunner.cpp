#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
TweenRunner* g_current = nullptr;
}  // namespace

TweenRunner::~TweenRunner() {
    if (g_current == this) g_current = nullptr;
    ++busy_;
    // Releasing runs the destructors of whatever the callbacks captured, which may add tweens.
    while (!tweens_.empty() || !pending_.empty()) {
        std::vector<TweenPtr> doomed = std::move(tweens_);
        tweens_.clear();
        for (auto& t : pending_) doomed.push_back(std::move(t));
        pending_.clear();
        for (auto& t : doomed) t->killed_ = true;
        for (auto& t : doomed) t->Release();
    }
}

void TweenRunner::Add(TweenPtr tween) {
    if (!tween) return;
    (busy_ > 0 ? pending_ : tweens_).push_back(std::move(tween));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    if (busy_ > 0) {
        Log::Error("TweenRunner::Update called from inside a tween callback; ignored");
        return;
    }
    ++busy_;
    scaledDt *= motionRate_;
    unscaledDt *= motionRate_;
    // Indexing, not iterators: nothing is added to tweens_ while busy, but handlers may still
    // kill any of them, which only flags them.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) tweens_[i]->Tick(scaledDt, unscaledDt);
    RemoveKilled();
    --busy_;
    AdoptPending();
}

void TweenRunner::Detach(const Tween* tween) {
    if (busy_ > 0) return;  // RemoveKilled drops it: tweens_ may be mid-iteration now
    const auto same = [tween](const TweenPtr& t) { return t.get() == tween; };
    std::erase_if(tweens_, same);
    std::erase_if(pending_, same);
}

void TweenRunner::KillAll(bool complete) {
    KillWhere([](const Tween&) { return true; }, complete);
}

int TweenRunner::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return KillWhere([id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenRunner::KillByTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    return KillWhere([target](const Tween& t) { return t.Target() == target; }, complete);
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& t : tweens_) count += t->IsActive() && !t->parent_ ? 1 : 0;
    for (const auto& t : pending_) count += t->IsActive() && !t->parent_ ? 1 : 0;
    return count;
}

void TweenRunner::SetMotionScale(float scale) {
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        Log::Format(LogLevel::Warning, "TweenRunner: motion scale {} is not a positive number; keeping {}",
                    scale, motionScale_);
        return;
    }
    motionScale_ = scale;
    motionRate_ = 1.0f / scale;
}

TweenRunner* TweenRunner::Current() {
    return g_current;
}

void TweenRunner::SetCurrent(TweenRunner* runner) {
    g_current = runner;
}

template <class Match>
int TweenRunner::KillWhere(Match match, bool complete) {
    ++busy_;
    int killed = 0;
    // Counts fixed up front: tweens created by the kill handlers survive this call. Raw pointers
    // stay valid because nothing is destroyed while busy.
    const std::size_t active = tweens_.size();
    const std::size_t waiting = pending_.size();
    for (std::size_t i = 0; i < active + waiting; ++i) {
        Tween* t = i < active ? tweens_[i].get() : pending_[i - active].get();
        if (t->IsActive() && !t->parent_ && match(*t)) {
            t->Kill(complete);
            ++killed;
        }
    }
    --busy_;
    AdoptPending();
    return killed;
}

void TweenRunner::RemoveKilled() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->parent_) {
            tweens_[i].reset();  // owned by its sequence now
        } else if (tweens_[i]->killed_) {
            graveyard_.push_back(std::move(tweens_[i]));
        } else {
            if (kept != i) tweens_[kept] = std::move(tweens_[i]);
            ++kept;
        }
    }
    tweens_.resize(kept);
    // Only once tweens_ is consistent again: released captures may call back into the runner.
    for (auto& t : graveyard_) t->Release();
    graveyard_.clear();
}

void TweenRunner::AdoptPending() {
    if (busy_ > 0) return;
    for (auto& t : pending_) tweens_.push_back(std::move(t));
    pending_.clear();
}

}  // namespace engine
