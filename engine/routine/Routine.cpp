#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (!p.state) return;
    if (p.continuation && !p.state->failed) {
        p.state->current = p.continuation;
        p.state->resumeNow = true;
        return;
    }
    p.state->finished = true;
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (state) state->failed = true;
    Log::Format(LogLevel::Exception, "Exception in routine: {}", what);
}

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    auto* state = parent.promise().state;
    child.promise().state = state;
    child.promise().continuation = parent;
    if (!state) return;
    state->current = child;
    state->resumeNow = true;
}

RoutineState::~RoutineState() {
    DestroyFrames();
}

void RoutineState::DestroyFrames() {
    // The root's frame owns the Routine temporaries of any children it awaits, so destroying
    // the root tears down the whole chain.
    if (root) {
        root.destroy();
        root = {};
    }
    current = {};
    wait = {};  // the condition may hold what the routine held
    finished = true;
}

namespace detail {

bool WaitAwaiter::await_ready() const {
    switch (wait.kind) {
        case RoutineWait::Kind::Until:
            return wait.predicate();
        case RoutineWait::Kind::While:
            return !wait.predicate();
        default:
            return false;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto* state = h.promise().state;
    state->current = h;
    state->wait = std::move(wait);
    state->wait.suspendFrame = Time::frameCount();
}

}  // namespace detail

detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {{RoutineWait::Kind::Seconds, 0, Time::timeAsDouble() + seconds, {}}};
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{RoutineWait::Kind::SecondsRealtime, 0, Time::unscaledTimeAsDouble() + seconds, {}}};
}
detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, 0, {}}};
}
detail::WaitAwaiter detail::MakeConditionWait(RoutineWait::Kind kind, std::function<bool()> condition) {
    return {{kind, 0, 0, std::move(condition)}};
}

}  // namespace engine
