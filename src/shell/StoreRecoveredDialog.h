#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Tells the player, once, that the progress could not be read whole and what was kept of it.
class StoreRecoveredDialog : public AbstractDialog {
public:
    static StoreRecoveredDialog* storeRecoveredDialog;

    engine::Button* ExitBtn = nullptr;
    engine::Button* OKBtn = nullptr;
    engine::Text* RecoveredText = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ExitClicked();
};
