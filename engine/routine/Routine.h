#pragma once
// Routines: C++20 coroutines resumed by the frame loop. A routine is created lazily by calling a
// coroutine function returning Routine, started by Component::StartRoutine, and may co_await the
// waits below or another Routine (which then runs to its end before the awaiter goes on).
//
// Write routines as member functions or as free functions taking parameters by value. Never
// write one as a capturing lambda: the captures die at the first suspension.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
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
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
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

// Shared between the scheduler, the owning component and RoutineHandle.
struct RoutineState {
    Routine::Handle root;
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
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of scaled game time (a time scale of 0 holds it).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Waits the given real seconds, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Waits until the next frame.
detail::WaitAwaiter NextFrame();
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
    return detail::MakeConditionWait(RoutineWait::Kind::Until, std::function<bool()>(std::forward<F>(condition)));
}
// Tests the condition now and then once a frame, going on when it no longer holds.
template <class F>
detail::WaitAwaiter WaitWhile(F&& condition) {
    static_assert(detail::kSafeCondition<F>, "name a condition that captures by copy before awaiting it");
    return detail::MakeConditionWait(RoutineWait::Kind::While, std::function<bool()>(std::forward<F>(condition)));
}

}  // namespace engine
