/*
 * Declares the quit question, with buttons that stay null until they are set and a static pointer
 * through which the instance is reached.
 */
#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Asks whether to leave the game.
class QuitDialog : public AbstractDialog {
public:
    static QuitDialog* quitDialog;

    engine::Button* ExitBtn = nullptr;
    engine::Button* YesBtn = nullptr;
    engine::Button* NoBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void YesClicked();
    void NoClicked();
    void ExitClicked();
};
