#pragma once

#include "platform/engine/Component.h"

// The layer of the main scene that the flying hearts of the milestone notice and of the in-a-row
// dialogs are placed in, over the question screens and their header.
class BonusHeartsParrentController : public engine::Component {
public:
    static BonusHeartsParrentController* bonusHeartsParrentController;

    void Awake() override;
    void OnDestroy() override;
};
