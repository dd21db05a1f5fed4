#pragma once

#include "platform/engine/Routine.h"

namespace engine {

// The routine the engine is resuming right now, so that a wait can tell it where it stopped.
class RoutineContext {
public:
    struct Frame {
        Routine::Handle waiting;  // innermost coroutine that suspended
        bool failed = false;
    };

    // Makes `frame` current for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(Frame& frame) : previous_(current_) { current_ = &frame; }
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Frame* previous_;
    };

    static void Suspended(Routine::Handle h) {
        if (current_) current_->waiting = h;
    }
    static void MarkFailed() {
        if (current_) current_->failed = true;
    }
    static bool Failed() { return current_ && current_->failed; }

private:
    static inline thread_local Frame* current_ = nullptr;
};

}  // namespace engine
