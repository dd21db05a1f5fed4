#pragma once

#include "platform/engine/Component.h"

// Keeps saving while the store cannot be written, and tells the player: once when progress stops
// being saved, and once when it is saved again. A store found damaged at the start is told of
// once, in a dialog over the main menu.
class StoreNoticeController : public engine::Component {
public:
    // Seconds between retries of a failed save.
    static constexpr float retrySeconds = 3;

    void Start() override;

private:
    void CheckStore();
    // True when the toast went to the host; false while the interface texts are not there yet.
    bool Tell(int text);

    // Opens the dialog of a damaged store when the main menu shows with no other dialog.
    void TellRecovery();

    bool told_ = false;  // the player heard that progress is not saved
    bool recoveryTold_ = false;
};
