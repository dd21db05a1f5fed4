#pragma once

#include "platform/engine/Component.h"

// A full screen or overlay of the main scene, shown and hidden as a whole.
class ScreenPanel : public engine::Component {
public:
    virtual void ActivateScreen(bool activate);
    bool shown() const;
};
