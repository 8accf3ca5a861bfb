/*
 * Builds a timeline of child tweens and callbacks and plays it as one tween. The adding calls work
 * only until the sequence starts; they turn each child into an entry sorted by start and stretch
 * the duration to fit. During play, Evaluate turns eased progress into a timeline position and
 * splits a loop crossing into several Move calls. Move walks the entries in the direction of
 * travel, and Drive sets each child's state. Callbacks may kill or move the sequence meanwhile,
 * which Move detects through killed_ and moveEpoch_.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) {}

Sequence& Sequence::Append(TweenPtr tween) {
    if (!CanAdd("Append", tween)) return *this;
    // Taken before Place grows length_, so a following Join starts together with this tween, not
    // after it.
    lastAppendStart_ = length_;
    Place(length_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (!CanAdd("Join", tween)) return *this;
    // AppendInterval and Insert leave lastAppendStart_ alone, so a Join after them still lines up
    // with the last appended tween.
    Place(lastAppendStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atPosition, TweenPtr tween) {
    if (!CanAdd("Insert", tween)) return *this;
    Place(atPosition > 0.0f ? atPosition : 0.0f, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanChange("AppendInterval")) return *this;
    if (seconds > 0.0f) Grow(length_ + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanChange("PrependInterval") || !(seconds > 0.0f)) return *this;
    for (auto& e : entries_) {
        e.start += seconds;
        e.end += seconds;
    }
    lastAppendStart_ += seconds;
    Grow(length_ + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!CanChange("AppendCallback")) return *this;
    PlaceCallback(length_, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    if (!CanChange("InsertCallback")) return *this;
    PlaceCallback(atPosition > 0.0f ? atPosition : 0.0f, std::move(fn));
    return *this;
}

bool Sequence::CanChange(const char* call) const {
    const char* problem = nullptr;
    if (!IsActive()) {
        problem = "the sequence is killed";
    } else if (started_) {
        // Children placed behind the play position would be skipped or played out of order.
        problem = "the sequence has already started";
    }
    if (problem == nullptr) return true;
    Log::Format(LogLevel::Error, "Sequence::{}: {}; ignored", call, problem);
    return false;
}

bool Sequence::CanAdd(const char* call, const TweenPtr& tween) const {
    if (!CanChange(call)) return false;
    const char* problem = nullptr;
    if (!tween) {
        problem = "the tween is null";
    } else if (tween.get() == this) {
        problem = "a sequence cannot contain itself";
    } else if (!tween->IsActive()) {
        problem = "the tween is killed";
    } else if (tween->parent_ != nullptr) {
        problem = "the tween is already in a sequence";
    } else if (tween->started_) {
        problem = "the tween has already started";
    }
    if (problem == nullptr) return true;
    Log::Format(LogLevel::Error, "Sequence::{}: {}; ignored", call, problem);
    return false;
}

void Sequence::Place(float start, TweenPtr tween) {
    int loops = tween->loops_;
    if (loops < 0) {
        Log::Warning("Sequence: an infinitely looping tween plays a single loop inside a sequence");
        loops = 1;
    }
    // A tween placed at 2 with delay 0.5 and three loops of 1 s ends at 5.5.
    const float end = start + tween->delay_ + static_cast<float>(loops) * tween->duration_;
    tween->parent_ = this;
    if (TweenRunner* runner = TweenRunner::Current()) runner->Detach(tween.get());
    // upper_bound lands after entries with an equal start, which keeps ties in the order added.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                     [](float s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, end, std::move(tween), nullptr});
    Grow(end);
}

void Sequence::PlaceCallback(float start, std::function<void()> fn) {
    if (!fn) {
        Log::Error("Sequence: the callback is empty; ignored");
        return;
    }
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                     [](float s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, start, nullptr, std::move(fn)});
    Grow(start);
}

void Sequence::Grow(float end) {
    length_ = std::max(length_, end);
    duration_ = length_;
}

bool Sequence::Mirrored(int loop) const {
    return loopType_ == LoopType::Yoyo && loop % 2 != 0;
}

void Sequence::Evaluate(float, float legProgress, int) {
    // The clamp keeps overshooting eases such as Back and Elastic inside the timeline.
    const float target =
        duration_ > 0.0f ? std::clamp(EasedProgress(legProgress) * duration_, 0.0f, duration_) : 0.0f;
    const int loop = completedLoops_;
    if (jumping_ || loop == lastLoop_) {
        jumping_ = false;
        lastLoop_ = loop;
        Move(lastTime_, target, fresh_, false);
        return;
    }
    // Crossed into another loop: finish the leg being left, in the direction the clock runs.
    const bool forward = loop > lastLoop_;
    // A plain leg played forward ends at duration_ and a mirrored one at 0; running backwards
    // swaps them. Leaving Yoyo loop 1 forward therefore finishes at 0.
    const float legEdge = forward != Mirrored(lastLoop_) ? duration_ : 0.0f;
    lastLoop_ = loop;
    // Move raises the epoch once on entry, so another value afterwards means a callback moved the
    // timeline and took over.
    const unsigned epoch = moveEpoch_ + 1;
    Move(lastTime_, legEdge, fresh_, false);
    if (killed_ || epoch != moveEpoch_) return;
    if (loopType_ != LoopType::Yoyo) {
        // Restart jumps to the other end of the timeline without playing what lies between.
        const float jumpTo = forward ? 0.0f : duration_;
        Move(lastTime_, jumpTo, true, true);
        // Going forward, what sits at 0 must fire again in the new pass, but the quiet Move has
        // just cleared fresh_.
        fresh_ = forward;
    }
    // In Yoyo this leg starts at the edge just played with fresh_ false, so a callback sitting
    // there does not fire twice.
    Move(lastTime_, target, fresh_, false);
}

void Sequence::Restarting() {
    // Must come before fresh_ is set, because Move clears it.
    Move(lastTime_, 0.0f, true, true);
    lastLoop_ = 0;
    fresh_ = true;
}

void Sequence::Completing() {
    // Used up by the next Evaluate, which would otherwise take the change of loop for a crossing
    // and finish the old leg first.
    jumping_ = true;
}

void Sequence::Killed() {
    for (auto& e : entries_) {
        if (e.tween) e.tween->Kill();
    }
}

void Sequence::Release() {
    for (auto& e : entries_) {
        if (!e.tween) continue;
        e.tween->killed_ = true;
        e.tween->Release();
    }
    entries_.clear();
    Tween::Release();
}

void Sequence::Move(float from, float to, bool inclusive, bool quiet) {
    const unsigned epoch = ++moveEpoch_;
    lastTime_ = to;
    fresh_ = false;
    // A callback may kill or move the sequence (Complete, say); what is left is then that call's
    // to play, from the point this Move had reached.
    const auto interrupted = [&] { return killed_ || epoch != moveEpoch_; };
    if (to >= from) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.start > to) break;
            // Holds the position reached so far, so a Move started from a callback here continues
            // from this entry, not from the target.
            lastTime_ = std::max(from, e.start);
            if (e.tween) {
                // A child ending exactly at `from` is driven only when inclusive, which lets a
                // zero-length child at position 0 play on a fresh start.
                if (e.end < from || (e.end == from && !inclusive)) continue;
                Drive(*e.tween, to - e.start, true, quiet);
            } else {
                // Moving from 1 to 2 fires callbacks at 2, but those at 1 only when inclusive, so
                // back-to-back moves do not repeat them.
                if (e.start < from || (e.start == from && !inclusive) || quiet) continue;
                e.fn();
            }
            if (interrupted()) return;
        }
        lastTime_ = to;
    } else {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.tween) {
                // Entries are sorted by start, not by end, so an earlier long child may still
                // overlap the range; hence skip rather than stop.
                if (e.start > from || e.end < to) continue;
                Drive(*e.tween, to - e.start, false, quiet);
            } else {
                if (e.start < to || e.start > from || (e.start == from && !inclusive) || quiet) continue;
                e.fn();
            }
            if (interrupted()) return;
        }
    }
}

void Sequence::Drive(Tween& child, float localTime, bool forward, bool quiet) {
    if (child.killed_) return;
    const int loops = child.loops_ < 0 ? 1 : child.loops_;
    const float length = child.duration_;
    const float total = static_cast<float>(loops) * length;
    const float play = localTime - child.delay_;
    if (!child.started_) {
        // Still within its delay, or heading back over a child that never started: there is
        // nothing to show or rewind.
        if (play < 0.0f || !forward) return;
        child.started_ = true;
        child.delayLeft_ = 0.0f;
        child.Begin();
        if (child.killed_) return;
        if (!quiet) child.Fire(kStart);
        if (child.killed_) return;
    }
    const bool atEnd = play >= total;
    // Handled apart because the loop calculation below divides by length.
    if (length <= 0.0f) {
        child.completedLoops_ = play >= 0.0f ? loops - 1 : 0;
        child.loopTime_ = 0.0f;
        child.backwards_ = play < 0.0f;  // a zero-length tween shows its start only when heading back
    } else if (atEnd) {
        // Expressed as the last loop at full length, not as a further loop at 0, so the child
        // shows its end.
        child.completedLoops_ = loops - 1;
        child.loopTime_ = length;
    } else {
        const float clamped = std::max(play, 0.0f);
        // With length 2, three loops and play 5, whole is 2 and loopTime_ is 1. The min stops
        // rounding in the division from yielding a loop too many.
        const int whole = std::min(static_cast<int>(std::floor(clamped / length)), loops - 1);
        child.completedLoops_ = whole;
        child.loopTime_ = std::clamp(clamped - static_cast<float>(whole) * length, 0.0f, length);
    }
    child.Apply();
    if (child.killed_) return;
    if (!quiet) child.Fire(kUpdate);
    if (child.killed_) return;
    if (!atEnd) {
        // Leaving the end re-arms completion for the next forward pass.
        child.complete_ = false;
    } else if (forward && !child.complete_) {
        // Set even when quiet, so a child silently moved to its end does not report completion
        // later while staying there.
        child.complete_ = true;
        if (quiet) return;
        child.ReachedEnd();
        if (child.killed_) return;
        child.Fire(kComplete);
    }
}

}  // namespace engine
