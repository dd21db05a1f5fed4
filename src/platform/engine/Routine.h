#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

// When a suspended routine may go on.
enum class RoutinePhase { Update, EndOfFrame };

struct RoutineWait {
    RoutinePhase phase = RoutinePhase::Update;
    std::function<bool()> ready;  // empty: ready at the next chance in its phase
    uint64_t notBeforeFrame = 0;
    // A wait for a time: when it ends, on the scaled or the unscaled clock; below 0: not timed.
    double until = -1;
    bool unscaled = false;
};

// A timed routine: a C++20 coroutine that waits with co_await Wait::... and is run by the engine.
// A routine runs until its first wait when started, stops when its owner is disabled or destroyed,
// and can await another routine (co_await Child()), which then runs under the same owner.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // At its end a child routine hands control back to the routine that awaited it.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> continuation;  // the awaiting parent, if any
        bool finished = false;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };
    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

    // Awaiting a routine runs it as a child: the parent goes on when the child ends.
    struct ChildAwaiter {
        Handle child;
        explicit ChildAwaiter(Handle h) : child(h) {}
        ChildAwaiter(const ChildAwaiter&) = delete;
        ChildAwaiter& operator=(const ChildAwaiter&) = delete;
        ~ChildAwaiter();
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }
    bool finished() const { return handle_ && handle_.promise().finished; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A wait that suspends the routine until its condition holds.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// The waits a routine can co_await.
namespace Wait {
WaitAwaiter Seconds(double seconds);          // game time, scaled
WaitAwaiter SecondsRealtime(double seconds);  // unscaled time
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter Until(std::function<bool()> condition);
}  // namespace Wait

}  // namespace engine

namespace engine {
inline Routine::FinalAwaiter Routine::promise_type::final_suspend() noexcept {
    finished = true;
    return {};
}
}  // namespace engine
