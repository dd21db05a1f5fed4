#pragma once

#include <optional>

#include "social/ShareController.h"
#include "ui/AbstractDialog.h"

class AskFriendShareBtnController;
namespace engine {
class Button;
}

// Sends the picture of the current question to friends: up to three app buttons for the player's
// country group and installed apps, and the system share sheet. The question's clock runs again
// when it closes.
class AskFriendDialog : public AbstractDialog {
public:
    static AskFriendDialog* askFriendDialog;

    AskFriendShareBtnController* shareOption1Btn = nullptr;
    AskFriendShareBtnController* shareOption2Btn = nullptr;
    AskFriendShareBtnController* shareOption3Btn = nullptr;
    engine::Button* defaultShareOptionBtn = nullptr;
    engine::Button* closeAskFriendPartBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Fills the app buttons again: each showing, and on resume while the dialog exists.
    void SetUpShareOptions();
    // Through that target's app, or the system share sheet for none; the dialog stays open.
    void ShareBtnClicked(const std::optional<ShareController::externalShareApp>& asignedExternalShareApp);
    void ExitClicked();
};
