#pragma once

#include "ui/ScreenPanel.h"

namespace engine {
class Button;
}

// The wheel of fortune: an hourly free spin and spins for videos.
class WheelOfFortuneScreenController : public ScreenPanel {
public:
    static WheelOfFortuneScreenController* wheelOfFortuneScreenController;

    engine::Button* CloseXBtn = nullptr;
    // The player may leave the screen (not while the wheel turns or its reward flies).
    bool mozeDaIzadje = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void IzadjiIzEkrana();
};
