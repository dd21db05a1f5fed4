#pragma once

#include "platform/engine/Component.h"

namespace engine {
class SceneObject;
}

// Base of every dialog: one at a time over the shared dimmed background.
class AbstractDialog : public engine::Component {
public:
    // The dialog's inner panel, grown from nothing by its opening animation; may be absent.
    engine::SceneObject* DialogWrap = nullptr;

    void ActivateDialog(bool activate);
    bool shown() const;

protected:
    // The click sound, then every dialog closes.
    static void CloseAllWithClick();
    // The click sound, every dialog closes and the main menu shows.
    static void LeaveToMainMenu();
};
