#pragma once

#include "platform/engine/Component.h"

// Lays the shown children of its object side by side, each at its own width, the row centred
// in the object. Used by the rows of letter slots, whose cells change width with their kind.
class LetterRowLayout : public engine::Component {
public:
    float spacing = 0;
    // The first child at the right end, for words that read from right to left.
    bool rightToLeft = false;

    void LateUpdate() override;
};
