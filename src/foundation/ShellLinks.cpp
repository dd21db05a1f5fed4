/*
 * Holds the shared links and registers a reset that unsets them.
 */
#include "foundation/ShellLinks.h"
#include "platform/engine/ProcessState.h"

ShellLinks ShellLinks::links;

namespace {
const bool resetRegistered = engine::ProcessState::AddReset([] { ShellLinks::links = {}; });
}
