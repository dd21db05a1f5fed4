#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
}

// Explains the milestone bonuses.
class PackagesExplanationDialog : public AbstractDialog {
public:
    static PackagesExplanationDialog* packagesExplanationDialog;

    engine::Button* ExitBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ExitClicked();
};
