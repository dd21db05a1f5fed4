#pragma once

#include "platform/engine/Component.h"

// Marks the mask around the settings' profile picture.
class SettingsMaskProfileImage : public engine::Component {};
