/*
 * Ties coroutines to the engine's clock and to each other. A wait is stored in the promise and the
 * suspended handle is passed to RoutineContext, while parent and child hand control over directly
 * by returning each other's handle. After a failure is marked, a routine's end no longer resumes
 * its parent.
 */
#include "platform/engine/Routine.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineContext.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("routine ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("routine ended by an unknown exception");
    }
    RoutineContext::MarkFailed();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation && !RoutineContext::Failed()) return promise.continuation;
    return std::noop_coroutine();
}

// The awaiter owns the child's frame, so destroying a parent suspended here destroys the child
// with it.
Routine::ChildAwaiter::~ChildAwaiter() {
    if (child) child.destroy();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) {
    // Set before the child runs, as it may finish without ever suspending.
    child.promise().continuation = parent;
    return child;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    h.promise().wait = std::move(wait);
    RoutineContext::Suspended(h);
}

namespace Wait {

// Called at time 10 in frame 7, Seconds(2) is ready from time 12, and not before frame 8; even
// Seconds(0) waits a frame.
WaitAwaiter Seconds(double seconds) {
    Time& time = Engine::Get().time();
    double until = time.time() + seconds;
    return WaitAwaiter{{RoutinePhase::Update, [&time, until] { return time.time() >= until; },
                        time.frameCount() + 1, until}};
}

WaitAwaiter SecondsRealtime(double seconds) {
    Time& time = Engine::Get().time();
    double until = time.unscaledTime() + seconds;
    return WaitAwaiter{{RoutinePhase::Update, [&time, until] { return time.unscaledTime() >= until; },
                        time.frameCount() + 1, until, true}};
}

WaitAwaiter NextFrame() {
    return WaitAwaiter{{RoutinePhase::Update, {}, Engine::Get().time().frameCount() + 1}};
}

// Takes the current frame, not the next, so the wait can end within this one.
WaitAwaiter EndOfFrame() {
    return WaitAwaiter{{RoutinePhase::EndOfFrame, {}, Engine::Get().time().frameCount()}};
}

WaitAwaiter Until(std::function<bool()> condition) {
    return WaitAwaiter{{RoutinePhase::Update, std::move(condition), Engine::Get().time().frameCount() + 1}};
}

}  // namespace Wait
}  // namespace engine
