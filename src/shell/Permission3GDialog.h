#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Asks for downloads over mobile data.
class Permission3GDialog : public AbstractDialog {
public:
    static Permission3GDialog* permission3GDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ExitClicked();
};
