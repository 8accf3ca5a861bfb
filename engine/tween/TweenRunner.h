#pragma once
// TweenRunner: owns the live tweens and advances them once per frame. Tweens added while it is
// updating (from callbacks) start on the next Update; killed tweens are dropped at the end of the
// Update, releasing what their callbacks captured.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner {
public:
    TweenRunner() = default;
    // Its tweens become inactive without firing callbacks; uninstalls itself if it is Current().
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Takes a new tween; it first advances on the next Update. Null is ignored.
    void Add(TweenPtr tween);
    // Advances every tween by the delta it runs on; once per frame. Refused from a tween callback.
    void Update(float scaledDt, float unscaledDt);
    // Stops driving a tween a sequence has taken over; it leaves the list now or, while updating,
    // at the end of the Update. Never releases it: the sequence does.
    void Detach(const Tween* tween);
    // Kills every tween present now, completing each first if asked.
    void KillAll(bool complete = false);
    // Kills the tweens with this id (empty matches none); returns how many.
    int KillById(std::string_view id, bool complete = false);
    // Kills the tweens with this target (null matches none); returns how many.
    int KillByTarget(const void* target, bool complete = false);
    // Tweens not killed yet, paused and completed-but-kept ones included.
    std::size_t ActiveCount() const;

    // Stretches the time of every tween it runs (delayed calls included, as they pace the motions
    // around them): 2 plays them at half speed, 0.5 twice as fast; 1 (the default) as made.
    // Reduced motion sets it. A scale at or below 0, or not a number, is refused with a log line.
    void SetMotionScale(float scale);
    float MotionScale() const { return motionScale_; }

    // The runner Tweens creates on, or null.
    static TweenRunner* Current();
    // Installs the runner Tweens creates on (null uninstalls).
    static void SetCurrent(TweenRunner* runner);

private:
    template <class Match>
    int KillWhere(Match match, bool complete);
    void RemoveKilled();
    void AdoptPending();

    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> pending_;    // added while busy
    std::vector<TweenPtr> graveyard_;  // killed, awaiting release; kept for its capacity
    int busy_ = 0;                     // > 0 while tween code may run from inside the runner
    float motionScale_ = 1.0f;
    float motionRate_ = 1.0f;  // 1 / motionScale_, applied to each frame's deltas
};

}  // namespace engine
