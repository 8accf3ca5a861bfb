#pragma once
// Routines: C++20 coroutines resumed by the frame loop. A routine is created lazily by calling a
// coroutine function returning Routine<> (or Routine<T>, which co_returns a T), started by
// Component::StartRoutine, and may co_await the waits below or another routine (which then runs
// to its end before the awaiter goes on; awaiting a Routine<T> gives its T).
//
// Write routines as member functions or as free functions taking parameters by value. Never
// write one as a capturing lambda: the captures die at the first suspension.

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

namespace detail {
// What every routine frame shares, whatever it returns.
struct PromiseBase {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            Finish(h.promise());
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception();

    // A finished frame hands over to the routine awaiting it, else ends the routine.
    static void Finish(PromiseBase& p) noexcept;
    // A frame starting to await `child`, which then runs first.
    static void StartChild(PromiseBase& parent, std::coroutine_handle<> parentHandle, PromiseBase& child,
                           std::coroutine_handle<> childHandle) noexcept;
};

template <class T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
struct VoidPromise : PromiseBase {
    void return_void() {}
};
}  // namespace detail

template <class T = void>
class Routine {
public:
    struct promise_type
        : std::conditional_t<std::is_void_v<T>, detail::VoidPromise, detail::ValuePromise<T>> {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            detail::PromiseBase::StartChild(parent.promise(), parent, child.promise(), child);
        }
        T await_resume() const {
            if constexpr (!std::is_void_v<T>) return std::move(*child.promise().value);
        }
    };
    ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{handle_}; }
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What a suspended routine waits for. Every wait lasts at least until the next frame, except a
// condition that already holds when it is first awaited.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, SecondsRealtime, Until, While };
    Kind kind = Kind::None;
    int suspendFrame = 0;
    double until = 0;
    std::function<bool()> predicate;
};

struct RoutineGroup;

// Shared between the scheduler, the owning component and RoutineHandle.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    RoutineWait wait;
    Component* owner = nullptr;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool failed = false;
    // Set when `current` is to be resumed at once (a child starting, or a parent whose child
    // ended). The scheduler resumes in a loop instead of coroutines resuming each other, so a
    // finished child's frame is only ever destroyed from outside of it.
    bool resumeNow = false;
    // Asked to stop through its handle: the routine sees it (StopRequested) and ends itself.
    bool stopAsked = false;
    // Set on a branch of WhenAny/WhenAll: the group it reports its end to.
    std::weak_ptr<RoutineGroup> group;
    std::size_t branchIndex = 0;
    // The group this routine is suspended on: its branches go when the routine's frames go.
    std::shared_ptr<RoutineGroup> awaiting;

    ~RoutineState();
    // Destroys the coroutine frames; the routine never resumes again.
    void DestroyFrames();
};

// A started routine, as seen by whoever started it. Cheap to copy; does not keep it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished;
    }
    // Asks the routine to stop: the wait it is in ends at the next frame and StopRequested() is
    // true from then on, so it can put things back before it returns. It is not destroyed.
    void RequestStop() const;
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
void SuspendOn(PromiseBase& p, std::coroutine_handle<> h, RoutineWait wait);

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const;
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        SuspendOn(h.promise(), h, std::move(wait));
    }
    void await_resume() const noexcept {}
};

// Does not suspend: it only reads the awaiting routine's stop request.
struct StopRequestedAwaiter {
    const RoutineState* state = nullptr;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) noexcept {
        state = h.promise().state;
        return false;
    }
    bool await_resume() const noexcept { return state && state->stopAsked; }
};
}  // namespace detail

// Waits the given seconds of scaled game time (a time scale of 0 holds it).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Waits the given real seconds, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Waits until the next frame.
detail::WaitAwaiter NextFrame();
// `co_await StopRequested()`: whether this routine was asked to stop through its handle.
inline detail::StopRequestedAwaiter StopRequested() {
    return {};
}
namespace detail {
detail::WaitAwaiter MakeConditionWait(RoutineWait::Kind kind, std::function<bool()> condition);

// GCC 12 destroys a lambda temporary twice when it captures by copy something with a destructor
// (a shared_ptr, a std::function) and is written inside a co_await expression. Conditions that
// capture such things are named first (`auto done = [op] {...}; co_await WaitUntil(done);`);
// temporaries that capture only pointers are fine.
template <class F>
constexpr bool kSafeCondition =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;
}  // namespace detail

// Tests the condition now and then once a frame, going on when it holds.
template <class F>
detail::WaitAwaiter WaitUntil(F&& condition) {
    static_assert(detail::kSafeCondition<F>, "name a condition that captures by copy before awaiting it");
    return detail::MakeConditionWait(RoutineWait::Kind::Until,
                                     std::function<bool()>(std::forward<F>(condition)));
}
// Tests the condition now and then once a frame, going on when it no longer holds.
template <class F>
detail::WaitAwaiter WaitWhile(F&& condition) {
    static_assert(detail::kSafeCondition<F>, "name a condition that captures by copy before awaiting it");
    return detail::MakeConditionWait(RoutineWait::Kind::While,
                                     std::function<bool()>(std::forward<F>(condition)));
}

}  // namespace engine
