#include "economy/WheelOfFortuneScreenController.h"

#include "platform/engine/Button.h"
#include "ui/SoundsController.h"

WheelOfFortuneScreenController* WheelOfFortuneScreenController::wheelOfFortuneScreenController = nullptr;

void WheelOfFortuneScreenController::Awake() { wheelOfFortuneScreenController = this; }

void WheelOfFortuneScreenController::Start() {
    if (CloseXBtn) CloseXBtn->AddListener([this] { IzadjiIzEkrana(); });
}

void WheelOfFortuneScreenController::OnDestroy() {
    if (wheelOfFortuneScreenController == this) wheelOfFortuneScreenController = nullptr;
}

void WheelOfFortuneScreenController::IzadjiIzEkrana() {
    if (!mozeDaIzadje) return;
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    ActivateScreen(false);
}
