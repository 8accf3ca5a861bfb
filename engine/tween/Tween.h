#pragma once
// Tween: something animated over time by a TweenRunner. This base owns the clock (delay, loops,
// direction, easing) and the callbacks; a subclass turns a position on that clock into an effect
// through Evaluate, so composite tweens can drive children by position as well.
//
// Time model: after the delay, each loop runs for Duration() seconds. Going forward the tween
// completes at the end of its last loop; going backwards it completes at the very start.
// Complete() always settles at the end of the last loop, whichever way the tween is heading; an
// infinite tween only completes through it, at the end of the loop in progress (for Yoyo, the end
// of the current leg). So "clear OnComplete, PlayBackwards, Complete" leaves a running, delayed or
// paused tween at its end values, and lets a finished, kept tween run back to its start. Callbacks run on the
// thread calling TweenRunner::Update, or synchronously inside Complete/Kill when those are called directly.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Component;
class TweenRunner;

class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Easing of each loop's progress (default Linear).
    Tween& SetEase(Ease ease);
    // Custom easing: sampled at progress 0..1, its value used as the eased progress.
    Tween& SetEase(AnimationCurve curve);
    // Seconds to wait before starting (negative = 0); ignored once started, until Restart.
    Tween& SetDelay(float seconds);
    // Loop count (negative = infinite, 0 = 1) and how loops follow one another.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on the unscaled delta, so it keeps going while game time is slowed or paused.
    Tween& SetUpdate(bool ignoreTimeScale);
    // true (default): killed once complete. false: kept, so it can be replayed either way.
    Tween& SetAutoKill(bool autoKill);
    // Tag for killing by id; an empty id matches nothing.
    Tween& SetId(std::string id);
    // The object animated, for killing by target; only compared, never dereferenced.
    Tween& SetTarget(const void* target);
    // Links the tween to the component it animates: once that component is destroyed the tween
    // is killed (not completed) before it writes again; with pauseWhileInactive it also holds
    // while the component's object is inactive. Also the target, unless one is set.
    Tween& SetLink(const Component& component, bool pauseWhileInactive = false);
    // Handlers: one each, a later call replaces the earlier one (also from inside the handler).
    Tween& OnStart(Callback fn);     // once, when it first starts updating (after its delay)
    Tween& OnUpdate(Callback fn);    // after every frame's write
    Tween& OnComplete(Callback fn);  // each time it completes (see the time model above)
    Tween& OnKill(Callback fn);      // once, when killed

    // Resumes after Pause, keeping the direction.
    void Play();
    // Stops advancing until Play / PlayForward / PlayBackwards / Restart.
    void Pause();
    // Runs toward the start from the current position and completes there. Ignored at the very
    // start (before the delay ends included) and, with auto-kill on, at the end of the last loop
    // (from its own completion handler: it is being killed).
    void PlayBackwards();
    // Runs toward the end from the current position.
    void PlayForward();
    // Back to the start value (captured when it first started) and plays forward, delay included.
    void Restart();
    // Jumps to the end of the last loop, firing OnComplete of the tween (and of a sequence's steps
    // passed on the way), then auto-kill applies. Starts the tween first (OnStart) if its delay was
    // still running. No-op when killed or already at that end, even if just turned back.
    void Complete();
    // Stops it for good: the setter is never called again. Completes it first if asked.
    void Kill(bool complete = false);

    // Not killed.
    bool IsActive() const { return !killed_; }
    // Active, not paused and not complete (true during the delay).
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    // Completed and not replayed since.
    bool IsComplete() const { return complete_; }
    // Seconds played since the delay, across loops (0 .. loops * Duration()).
    float Elapsed() const;
    // Length of one loop in seconds, delay excluded.
    float Duration() const { return duration_; }
    // Whole loops behind the current position.
    int CompletedLoops() const { return completedLoops_; }
    // Tag set by SetId.
    const std::string& Id() const { return id_; }
    // Object set by SetTarget.
    const void* Target() const { return target_; }

protected:
    // A zero (or negative) duration completes on the first update.
    explicit Tween(float duration);

    // Called once, when the tween first starts: the place to read start values.
    virtual void Begin() {}
    // Applies the state at `legTime` seconds (`legProgress` 0..1, not eased) into the current
    // leg, already mirrored for Yoyo; `increments` is how many loop spans Incremental adds.
    virtual void Evaluate(float legTime, float legProgress, int increments) = 0;
    // Called when the tween completes at its end (not at the start), before OnComplete.
    virtual void ReachedEnd() {}
    // Drops everything the tween captured once the runner lets go of it; overrides call the base.
    virtual void Release();
    // Hooks for composites, which must keep their children in step with these jumps.
    virtual void Restarting() {}  // in Restart, before the snap back to the start
    virtual void Completing() {}  // in Complete, before the jump to the end
    virtual void Killed() {}      // in Kill, before OnKill

    // Eased progress under the tween's Ease or curve.
    float EasedProgress(float progress) const;

private:
    friend class TweenRunner;
    friend class Sequence;
    enum Slot : std::uint8_t { kStart, kUpdate, kComplete, kKill, kSlotCount };

    // Advances by the frame's delta; the runner's entry point.
    void Tick(float scaledDt, float unscaledDt);
    // False when the linked component is gone (the tween is then killed) or holds it.
    bool LinkAllowsTick();
    void StartNow();
    void Advance(float dt);
    void Apply();
    bool AtVeryStart() const;
    bool AtLastLoopEnd() const;
    bool AtDirectionEnd() const;
    void Finish();
    Tween& SetHandler(Slot slot, Callback fn);
    void Fire(Slot slot);

    float duration_;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    float loopTime_ = 0.0f;  // 0 .. duration_ within the current loop
    int completedLoops_ = 0;
    int loops_ = 1;  // -1 = infinite
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    std::optional<AnimationCurve> curve_;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    bool started_ = false;
    bool backwards_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
    std::uint8_t firing_ = 0;    // bit per slot whose handler is running
    std::uint8_t replaced_ = 0;  // bit per slot whose handler was replaced while running
    std::array<Callback, kSlotCount> handlers_;
    std::string id_;
    const void* target_ = nullptr;
    const Component* link_ = nullptr;
    std::weak_ptr<const void> linkAlive_;
    bool pauseWhileInactive_ = false;
    const Tween* parent_ = nullptr;  // the sequence driving it, which the runner then leaves it to
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
