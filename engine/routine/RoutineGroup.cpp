/*
 * Starts the branches of a composed wait through the current scheduler, suspends the awaiting
 * routine until the group is decided, and turns the outcome into a result. The awaiting routine's
 * state holds the group during the wait; await_resume takes it over and ends the branches left.
 */
#include "engine/routine/RoutineGroup.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

void RoutineGroup::StopBranches() {
    for (auto& branch : branches) {
        if (branch->finished) continue;
        // Cut off from the group first, so a branch that ends later can't report to it.
        branch->group.reset();
        if (branch->running)
            branch->stopRequested = true;
        else
            branch->DestroyFrames();
    }
    branches.clear();
}

namespace detail {

bool GroupAwaiter::Begin(PromiseBase& promise, std::coroutine_handle<> handle) {
    RoutineState* state = promise.state;
    if (!state) return false;
    auto* scheduler = RoutineScheduler::Current();
    auto owned = std::make_shared<RoutineGroup>();
    state->awaiting = owned;
    state_ = state;
    group_ = owned.get();
    group_->any = any_;
    // Set before any start: a branch may end inside Start and count this down.
    group_->remaining = routines_.size();
    group_->parent = state->weak_from_this();
    for (std::size_t i = 0; i < routines_.size() && !group_->Done(); ++i)
        group_->branches.push_back(scheduler->Start(state->owner, std::move(routines_[i]), owned, i));
    routines_.clear();
    if (group_->Done()) return false;
    std::weak_ptr<RoutineGroup> group = owned;
    SuspendOn(promise, handle, {RoutineWait::Kind::Until, 0, 0, [group] {
                                    auto g = group.lock();
                                    return !g || g->Done();
                                }});
    // Set last, so a branch that ends during its start doesn't resume a parent still in Begin.
    group_->waiting = true;
    return true;
}

std::optional<std::size_t> GroupAwaiter::await_resume() {
    if (!group_) return std::nullopt;
    std::shared_ptr<RoutineGroup> group = std::move(state_->awaiting);
    group->waiting = false;
    std::optional<std::size_t> result;
    if (group->Done()) result = any_ ? group->first : std::optional<std::size_t>(0);
    group->StopBranches();
    return result;
}

Routine<> WaitAsRoutine(WaitAwaiter wait) {
    co_await wait;
}

WaitAwaiter Timeout(float seconds, RoutineClock clock) {
    return clock == RoutineClock::Game ? WaitForSeconds(seconds) : WaitForSecondsRealtime(seconds);
}

}  // namespace detail

Routine<bool> WaitFor(Routine<> routine, float seconds, RoutineClock clock) {
    auto race = WhenAny(std::move(routine), detail::Timeout(seconds, clock));
    auto first = co_await race;
    // Index 0 is the routine and 1 the time-out, so a time-out or an empty result gives false.
    co_return first == std::optional<std::size_t>(0);
}

}  // namespace engine
