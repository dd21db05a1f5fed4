#pragma once

#include "ui/AbstractDialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The game's own request for a rating, opened when the host asks for it.
class RateDialog : public AbstractDialog {
public:
    static RateDialog* rateDialog;

    // The app entries at which a system rating may be asked for; the last also caps the entry count.
    static constexpr int entriesForCallingRateDialog[] = {3, 7, 20};

    engine::Button* RateBtn = nullptr;
    engine::Button* ExitBtn = nullptr;
    engine::Text* RateText = nullptr;
    engine::Text* RateBtnText = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Rate();
    void ExitClicked();
};
