#pragma once

#include "platform/engine/Routine.h"
#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// Waits for the network to come back: checks every second and leads on by itself, to the
// picture download or to the mobile-data question.
class NoInternetDialog : public AbstractDialog {
public:
    static NoInternetDialog* noInternetDialog;

    // How long "try again" shows its spinning picture instead of the buttons.
    static constexpr double tryAgainSeconds = 5;

    engine::Button* TurnWifiOn = nullptr;
    engine::Button* TryAgainBtn = nullptr;
    engine::Button* ExitBtn = nullptr;
    engine::SceneObject* TryAgainLoaderImage = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CheckIfIsOnline();
    void GoToWifiSettings();
    void TryAgainLoader();
    void ExitClicked();

private:
    void ShowButtons(bool show);
    engine::Routine ShowButtonsAfterTryAgain();

    engine::RoutineId tryAgainRoutine_ = 0;
};
