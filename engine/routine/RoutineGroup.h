#pragma once
// Composed waits: WhenAny and WhenAll run routines (or waits) side by side as branches of the
// awaiting routine, and WaitFor bounds one routine by a time-out:
//
//   auto first = co_await WhenAny(WaitForTap(), WaitForSeconds(3));     // "a tap or 3 s"
//   auto answer = co_await WaitFor(AdAnswer(placement), 5);             // "the answer or 5 s"
//   co_await WhenAll(Fly(a), Fly(b), Fly(c));                           // "all flights landed"
//
// Branches belong to the awaiting routine: when it goes on, is stopped or is destroyed, the
// branches still running are destroyed. A branch that throws counts as ended. The awaiting
// routine goes on in the frame the deciding branch ends.

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Which clock a time-out counts: scaled game time or real time.
enum class RoutineClock { Game, Real };

// Shared by a composed wait and its branches.
struct RoutineGroup {
    std::vector<std::shared_ptr<RoutineState>> branches;
    std::weak_ptr<RoutineState> parent;
    std::optional<std::size_t> first;  // the branch that ended first
    std::size_t remaining = 0;
    bool any = false;
    bool waiting = false;  // the parent is suspended on this group

    bool Done() const { return any ? first.has_value() : remaining == 0; }
    void BranchEnded(std::size_t index) {
        if (!first) first = index;
        --remaining;
    }
    // Destroys the branches still running (one that is running ends at its next suspension).
    void StopBranches();
};

namespace detail {

class GroupAwaiter {
public:
    GroupAwaiter(std::vector<Routine<>> routines, bool any) : routines_(std::move(routines)), any_(any) {}
    GroupAwaiter(GroupAwaiter&&) = default;
    GroupAwaiter& operator=(GroupAwaiter&&) = delete;

    bool await_ready() const noexcept { return routines_.empty(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return Begin(h.promise(), h);
    }
    // The first branch to end (WhenAny), or whether all ended (WhenAll, as 0); empty when the
    // wait was cut short by a stop request.
    std::optional<std::size_t> await_resume();

private:
    // Starts the branches; false (go on at once) when they are already decided.
    bool Begin(PromiseBase& promise, std::coroutine_handle<> handle);

    std::vector<Routine<>> routines_;
    bool any_;
    // Owned by the awaiting routine's state, which stops the branches if its frames go first.
    RoutineGroup* group_ = nullptr;
    RoutineState* state_ = nullptr;
};

Routine<> WaitAsRoutine(WaitAwaiter wait);
template <class T>
Routine<> DiscardResult(Routine<T> routine) {
    co_await std::move(routine);
}
template <class T>
Routine<> KeepResult(Routine<T> routine, std::shared_ptr<std::optional<T>> out) {
    auto value = co_await std::move(routine);
    out->emplace(std::move(value));
}

inline Routine<> AsBranch(Routine<> routine) {
    return routine;
}
inline Routine<> AsBranch(WaitAwaiter wait) {
    return WaitAsRoutine(std::move(wait));
}
template <class T>
Routine<> AsBranch(Routine<T> routine) {
    return DiscardResult(std::move(routine));
}

template <class... A>
std::vector<Routine<>> Branches(A&&... a) {
    std::vector<Routine<>> branches;
    branches.reserve(sizeof...(A));
    (branches.push_back(AsBranch(std::forward<A>(a))), ...);
    return branches;
}

WaitAwaiter Timeout(float seconds, RoutineClock clock);

}  // namespace detail

// Goes on when the first of the routines or waits ends; gives its index (empty if a stop request
// cut the wait short). The others are destroyed.
template <class... A>
detail::GroupAwaiter WhenAny(A&&... a) {
    return detail::GroupAwaiter(detail::Branches(std::forward<A>(a)...), true);
}
// Goes on when all the routines or waits have ended (gives 0; empty if a stop request cut it short).
template <class... A>
detail::GroupAwaiter WhenAll(A&&... a) {
    return detail::GroupAwaiter(detail::Branches(std::forward<A>(a)...), false);
}

// Runs the routine for at most `seconds`: its result if it ended in time, else empty (the
// routine is then destroyed). For a routine without a result, whether it ended in time.
template <class T>
Routine<std::optional<T>> WaitFor(Routine<T> routine, float seconds,
                                  RoutineClock clock = RoutineClock::Game) {
    auto out = std::make_shared<std::optional<T>>();
    auto race = WhenAny(detail::KeepResult(std::move(routine), out), detail::Timeout(seconds, clock));
    co_await race;
    co_return std::move(*out);
}
Routine<bool> WaitFor(Routine<> routine, float seconds, RoutineClock clock = RoutineClock::Game);

}  // namespace engine
