#pragma once
// Sequence: a timeline of tweens and callbacks played as one tween. Children are placed at fixed
// positions when added; the sequence then sets each child's position from its own, so the
// sequence's delay, loops, ease, direction and Complete/Kill apply to the whole timeline.
//
// - A child's span is its delay plus all its loops; an infinite child counts as one loop. Its
//   settings are read when it is added, and it must not have started yet.
// - Playing forward, a child starts (OnStart) when the timeline reaches it and completes
//   (OnComplete, once per pass) when the timeline passes its end. Playing back, children are
//   rewound toward their start without firing OnComplete.
// - Callbacks fire when the timeline passes their position, in timeline order: forward when it
//   moves past or onto it, backward when it moves onto it or below.
// - Loops: Restart rewinds the children silently and plays them again; Yoyo plays the timeline
//   back and forth. Incremental has no meaning for a composite and behaves as Restart. A frame
//   that crosses several loops finishes the loop it leaves and plays the one it lands in.
// - Complete() moves straight to the end of the last loop, passing everything between, even
//   while playing backwards (for Yoyo with an even loop count that end is the timeline's start).
// - Restart rewinds every child silently to its start and replays from there; what sits at
//   position 0 fires again at once, as the sequence snaps back.
// - Killing the sequence kills its children; a child killed on its own (Complete included, unless
//   it is not auto-killed) is skipped from then on. The runner's kills by id or target only see the sequence,
//   not its children.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    // Adds `tween` at the end of the timeline.
    Sequence& Append(TweenPtr tween);
    // Adds `tween` at the position of the previously appended or joined one (0 if none).
    Sequence& Join(TweenPtr tween);
    // Adds `tween` at `atPosition` seconds (negative = 0); the timeline grows if it ends later.
    Sequence& Insert(float atPosition, TweenPtr tween);
    // Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // Adds an empty stretch at the start, moving everything later.
    Sequence& PrependInterval(float seconds);
    // Calls `fn` when the timeline reaches its current end.
    Sequence& AppendCallback(std::function<void()> fn);
    // Calls `fn` when the timeline passes `atPosition` seconds.
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);

    // Number of tweens and callbacks placed.
    std::size_t ChildCount() const { return entries_.size(); }

private:
    struct Entry {
        float start = 0.0f;
        float end = 0.0f;
        TweenPtr tween;            // or, when null,
        std::function<void()> fn;  // a callback at `start`
    };

    bool CanChange(const char* call) const;
    bool CanAdd(const char* call, const TweenPtr& tween) const;
    void Place(float start, TweenPtr tween);
    void PlaceCallback(float start, std::function<void()> fn);
    void Grow(float end);

    void Evaluate(float legTime, float legProgress, int increments) override;
    void Restarting() override;
    void Completing() override;
    void Killed() override;
    void Release() override;

    // Plays the timeline from `from` to `to`; `inclusive` also counts what sits exactly at `from`.
    // `quiet` moves the children without firing anything, for jumps that play nothing.
    void Move(float from, float to, bool inclusive, bool quiet);
    bool Mirrored(int loop) const;

    // Puts `child` at `localTime` seconds from its place on the timeline (its delay included).
    static void Drive(Tween& child, float localTime, bool forward, bool quiet);

    std::vector<Entry> entries_;  // by start, ties in the order added
    float length_ = 0.0f;
    float lastAppendStart_ = 0.0f;
    float lastTime_ = 0.0f;
    int lastLoop_ = 0;
    bool fresh_ = true;       // nothing played since the start: what sits at the start still fires
    bool jumping_ = false;    // Complete in progress: go straight to its target
    unsigned moveEpoch_ = 0;  // changes when a callback moves the timeline under a running Move
};

}  // namespace engine
