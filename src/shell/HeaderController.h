/*
 * Declares the header switcher, reached through its static pointer, and the three headers it
 * chooses between.
 */
#pragma once

#include "foundation/ShellModes.h"
#include "platform/engine/Component.h"

class AbstractHeaderController;

// Shows one of the three headers, or none.
class HeaderController : public engine::Component {
public:
    using HeaderMode = ::HeaderMode;

    static HeaderController* headerController;

    // Any of the three may stay null; ActivateHeaderMode skips a missing header, leaving none
    // shown if that one is requested.
    AbstractHeaderController* questionsHeader = nullptr;
    AbstractHeaderController* shopHeader = nullptr;
    AbstractHeaderController* certificateHeader = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void ActivateHeaderMode(HeaderMode headerType);
};
