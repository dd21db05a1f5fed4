/*
 * Defines the settings shared by all texts and registers their reset with ProcessState.
 */
#include "platform/engine/Text.h"

#include "platform/engine/ProcessState.h"

namespace engine {

float Text::scale = 1;
bool Text::arabicIndicDigits = false;

namespace {
const bool resetRegistered = ProcessState::AddReset(&Text::ResetStaticState);
}

}  // namespace engine
