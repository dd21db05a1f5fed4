#pragma once

namespace engine {

// The process-wide state of the game's classes. Each class with static fields registers one
// reset beside them, so a process that runs several games in turn (the tests) starts each one
// from nothing without a list that must know every static.
class ProcessState {
public:
    using Reset = void (*)();

    // Registers a reset; returns true so that it can initialise a static of the class's file.
    static bool AddReset(Reset reset);
    // Runs every registered reset.
    static void ResetAll();
};

}  // namespace engine
