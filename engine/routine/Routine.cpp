#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/routine/RoutineGroup.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {

void PromiseBase::Finish(PromiseBase& p) noexcept {
    if (!p.state) return;
    if (p.continuation && !p.state->failed) {
        p.state->current = p.continuation;
        p.state->resumeNow = true;
        return;
    }
    p.state->finished = true;
}

void PromiseBase::unhandled_exception() {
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

void PromiseBase::StartChild(PromiseBase& parent, std::coroutine_handle<> parentHandle, PromiseBase& child,
                             std::coroutine_handle<> childHandle) noexcept {
    auto* state = parent.state;
    child.state = state;
    child.continuation = parentHandle;
    if (!state) return;
    state->current = childHandle;
    state->resumeNow = true;
}

}  // namespace detail

void RoutineHandle::RequestStop() const {
    auto s = state_.lock();
    if (!s || s->finished) return;
    s->stopAsked = true;
    // The wait in progress ends at the next frame; later waits run as written, so the routine
    // can take its time putting things back.
    s->wait.kind = RoutineWait::Kind::None;
}

RoutineState::~RoutineState() {
    DestroyFrames();
}

void RoutineState::DestroyFrames() {
    // The root's frame owns the Routine temporaries of any children it awaits, so destroying
    // the root tears down the whole chain.
    if (auto group = std::move(awaiting)) group->StopBranches();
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

void SuspendOn(PromiseBase& p, std::coroutine_handle<> h, RoutineWait wait) {
    auto* state = p.state;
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
