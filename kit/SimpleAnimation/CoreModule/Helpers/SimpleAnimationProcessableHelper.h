#pragma once
// SimpleAnimationProcessableHelper: a helper that plays its animations and child helpers together
// and reports once all of them have ended. Only the latest run counts: starting a new one silently
// abandons the completion of the previous one.

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/SimpleAnimation/CoreModule/Helpers/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation {

template <class TAnimation, class THelper>
class SimpleAnimationProcessableHelper : public SimpleAnimationHelper<TAnimation, THelper> {
public:
    // Plays every own animation, then every child helper, and calls onCompleteAction (may be
    // empty) once all of them have reported; at once when there is nothing to play.
    void ProcessAction(std::function<void()> onCompleteAction);

    // Runs started so far.
    std::uint64_t processGeneration = 0;
};

template <class TAnimation, class THelper>
void SimpleAnimationProcessableHelper<TAnimation, THelper>::ProcessAction(
    std::function<void()> onCompleteAction) {
    struct Run {
        int expected = 0;
        int received = 0;
        bool launching = true;
        bool done = false;
        std::function<void()> onComplete;
    };
    const std::uint64_t localGeneration = processGeneration;
    ++processGeneration;
    auto run = std::make_shared<Run>();
    run->onComplete = std::move(onCompleteAction);

    // Completes at most once, and never while plays are still being handed out: an animation that
    // ends in the same call would otherwise complete the run before its siblings were counted.
    const auto finish = [run] {
        if (run->done || run->launching || run->received < run->expected) return;
        run->done = true;
        if (run->onComplete) run->onComplete();
    };
    std::weak_ptr<const void> alive = this->LivenessToken();
    auto report = [this, alive, run, localGeneration, finish] {
        if (alive.expired() || processGeneration != localGeneration + 1) return;
        ++run->received;
        finish();
    };

    detail::ForEachLive(this->myAnimations, [&](TAnimation& a) {
        ++run->expected;
        a.PlayAnimation(report);
    });
    detail::ForEachLive(this->childHelpers, [&](THelper& h) {
        ++run->expected;
        h.PlayAnimation(report);
    });
    run->launching = false;
    if (processGeneration == localGeneration + 1) finish();
}

}  // namespace Features::SimpleAnimation
