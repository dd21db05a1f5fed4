#pragma once

#include "platform/engine/Component.h"

// Lays the shown children of its object side by side, each at its own width, the row centred
// in the object, the first child at the row's start (the right end in a row laid out right to
// left). Used by the rows of letter slots, whose cells change width with their kind.
class LetterRowLayout : public engine::Component {
public:
    float spacing = 0;

    void LateUpdate() override;
};
