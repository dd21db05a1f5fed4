#pragma once

#include "ui/ScreenPanel.h"

// The part shown while the picture for asking a friend is made.
class AskFriendPart : public ScreenPanel {
public:
    static AskFriendPart* askFriendPart;

    void Awake() override;
    void OnDestroy() override;
};
