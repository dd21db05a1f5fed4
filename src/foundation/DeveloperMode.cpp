/*
 * Defines the developer switch, off at start and after a process reset.
 */
#include "foundation/DeveloperMode.h"

#include "platform/engine/ProcessState.h"

bool DeveloperMode::enabled = false;

namespace {
const bool resetRegistered = engine::ProcessState::AddReset([] { DeveloperMode::enabled = false; });
}
