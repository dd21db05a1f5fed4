/*
 * Keeps a list of reset functions and runs them in registration order.
 */
#include "platform/engine/ProcessState.h"

#include <vector>

namespace engine {

namespace {

// Built on first use, so other files' static initialisers can register early.
std::vector<ProcessState::Reset>& Resets() {
    static std::vector<ProcessState::Reset> resets;
    return resets;
}

}  // namespace

bool ProcessState::AddReset(Reset reset) {
    Resets().push_back(reset);
    return true;
}

void ProcessState::ResetAll() {
    for (Reset reset : Resets()) reset();
}

}  // namespace engine
