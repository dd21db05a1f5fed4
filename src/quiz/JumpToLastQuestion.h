#pragma once

#include "platform/engine/Component.h"

// On a button: a click jumps far ahead in the question list, for testing.
class JumpToLastQuestion : public engine::Component {
public:
    void Start() override;
};
