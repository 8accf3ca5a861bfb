/*
 * Keeps started routines in a list and drives them. Start and Tick both go through Resume, which
 * runs the coroutine, destroys its frames once it is over and reports an ended branch to its
 * group. A branch that decides its group resumes the waiting parent from inside its own Resume, so
 * these calls nest.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/routine/RoutineGroup.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
bool IsDue(const RoutineWait& w) {
    // A wait begun in frame 10 is first checked in frame 11, whatever its kind.
    if (Time::frameCount() <= w.suspendFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return Time::timeAsDouble() >= w.until;
        case RoutineWait::Kind::SecondsRealtime:
            return Time::unscaledTimeAsDouble() >= w.until;
        case RoutineWait::Kind::Until:
            return w.predicate();
        case RoutineWait::Kind::While:
            return !w.predicate();
    }
    return true;
}
}  // namespace

// Schedulers nest: the newest is current and its destructor restores the one before, so they must
// be destroyed in reverse order.
RoutineScheduler::RoutineScheduler() : previous_(current_) {
    current_ = this;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : routines_) r->DestroyFrames();
    current_ = previous_;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine<> routine,
                                                      std::weak_ptr<RoutineGroup> group,
                                                      std::size_t branchIndex) {
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->group = std::move(group);
    state->branchIndex = branchIndex;
    auto root = routine.Release();
    if (!root) {
        state->finished = true;
        return state;
    }
    root.promise().state = state.get();
    state->root = root;
    state->current = state->root;
    routines_.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    state.DestroyFrames();
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    do {
        // Cleared before each resume, since the flag and the wait must describe only the
        // suspension that follows.
        state.resumeNow = false;
        state.wait = {};
        state.current.resume();
    } while (state.resumeNow && !state.stopRequested && !state.failed && !state.finished);
    state.running = false;
    // A branch that failed counts as ended; one that was stopped does not, so it can't decide the
    // group.
    const bool ended = (state.finished || state.failed) && !state.stopRequested;
    if (state.finished || state.stopRequested || state.failed) state.DestroyFrames();
    if (ended && !state.group.expired()) BranchEnded(state);
}

void RoutineScheduler::BranchEnded(RoutineState& branch) {
    // This reference keeps the group alive while the resumed parent gives up its own.
    auto group = branch.group.lock();
    branch.group.reset();
    group->BranchEnded(branch.branchIndex);
    // Without a waiting parent nothing is resumed: Begin checks Done itself after starting the
    // branches.
    if (!group->Done() || !group->waiting) return;
    auto parent = group->parent.lock();
    if (!parent || parent->running || parent->finished || !parent->current) return;
    // In the same frame: the waiting routine need not wait for the scheduler to come round.
    Resume(*parent);
}

void RoutineScheduler::Tick() {
    // Routines started during the tick ran their first part already and wait for a later frame.
    const std::size_t count = routines_.size();
    // By index, because a resumed routine may start others and make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        auto state = routines_[i];  // keeps it alive if a resumed routine stops it
        if (state->finished || !state->current) continue;
        if (IsDue(state->wait)) Resume(*state);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->finished; });
}

std::size_t RoutineScheduler::Count() const {
    return routines_.size();
}

}  // namespace engine
