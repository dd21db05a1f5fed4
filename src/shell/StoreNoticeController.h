#pragma once

#include "platform/engine/Component.h"

// Keeps saving while the store cannot be written, and tells the player: once when progress stops
// being saved, and once when it is saved again.
class StoreNoticeController : public engine::Component {
public:
    // Seconds between retries of a failed save.
    static constexpr float retrySeconds = 3;

    void Start() override;

private:
    void CheckStore();
    // True when the toast went to the host; false while the interface texts are not there yet.
    bool Tell(int text);

    bool told_ = false;  // the player heard that progress is not saved
};
