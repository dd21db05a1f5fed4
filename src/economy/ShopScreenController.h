#pragma once

#include "ui/ScreenPanel.h"

// The shop of free offers.
class ShopScreenController : public ScreenPanel {
public:
    static ShopScreenController* shopScreenController;

    void Awake() override;
    void OnDestroy() override;
};
