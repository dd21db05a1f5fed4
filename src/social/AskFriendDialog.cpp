/*
 * Offers the picture already written to disk to share targets. Each time the dialog is enabled it
 * clears its app buttons and hands them the targets that ShareController returns for the player's
 * country. A click, with a target or without one, ends in ShareBtnClicked, which passes the
 * picture's path to the host bridge. Closing restarts the question's clock and then has the shell
 * close the dialogs.
 */
#include "social/AskFriendDialog.h"

#include <spdlog/spdlog.h>

#include <array>

#include "foundation/CommunicationController.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/files/DataFiles.h"
#include "questions/GeoLocationHelper.h"
#include "quiz/QuestionScreenController.h"
#include "social/AskFriendImageGeneratorController.h"
#include "social/AskFriendShareBtnController.h"
#include "ui/SoundsController.h"

AskFriendDialog* AskFriendDialog::askFriendDialog = nullptr;

void AskFriendDialog::Awake() {
    askFriendDialog = this;
}

void AskFriendDialog::Start() {
    if (closeAskFriendPartBtn) closeAskFriendPartBtn->AddListener([this] { ExitClicked(); });
    if (defaultShareOptionBtn)
        defaultShareOptionBtn->AddListener([this] {
            SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
            ShareBtnClicked(std::nullopt);
        });
}

void AskFriendDialog::OnEnable() {
    SetUpShareOptions();
}

void AskFriendDialog::OnDestroy() {
    if (askFriendDialog == this) askFriendDialog = nullptr;
}

void AskFriendDialog::SetUpShareOptions() {
    const std::array buttons{shareOption1Btn, shareOption2Btn, shareOption3Btn};
    // Every button is emptied first, since the new list may be shorter than the last and would
    // leave old targets on the rest.
    for (AskFriendShareBtnController* button : buttons)
        if (button) button->AsignedExternalShareApp(std::nullopt);
    const ShareController* share = ShareController::shareController;
    if (!share) {
        spdlog::warn("ask a friend: no share targets; only the share sheet is offered");
        return;
    }
    size_t next = 0;
    // Targets go to the buttons in list order, passing over unset ones. With the second button
    // unset and three targets, the first goes to button one, the second to button three, and the
    // third is dropped because next has reached 3.
    for (ShareController::externalShareApp& app :
         share->ReturnListOfMainOptionsForShare(GeoLocationHelper::ReturnCountryForShare())) {
        while (next < buttons.size() && !buttons[next]) ++next;
        if (next == buttons.size()) break;
        buttons[next++]->AsignedExternalShareApp(std::move(app));
    }
}

void AskFriendDialog::ShareBtnClicked(
    const std::optional<ShareController::externalShareApp>& asignedExternalShareApp) {
    // Checked at the click and not at the opening, because the file has to exist at the moment its
    // path goes to the host. Without it the player gets a notice and the bridge is not called.
    const std::string path = AskFriendImageGeneratorController::GenerateAskFriendTempImagePath();
    if (!engine::Engine::Get().dataFiles().Exists(path)) {
        spdlog::error("ask a friend: no picture at {} to share", path);
        AskFriendImageGeneratorController::ShowNoPictureNotice();
        return;
    }
    auto* bridge = CommunicationController::communicationController;
    if (!bridge) {
        spdlog::warn("ask a friend: no host bridge to share through");
        return;
    }
    // An empty package name stands for no chosen app, which is the system share sheet.
    bridge->ShareImageForAskFriend(path, asignedExternalShareApp ? asignedExternalShareApp->packageName : "");
}

void AskFriendDialog::ExitClicked() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Undoes the pause made when the picture was taken. Without a question on screen there is
    // nothing to restart, and the dialogs still close.
    if (QuestionScreenController* screen = QuestionScreenController::FindActiveQuestionScreenController())
        screen->startTimer(true);
    else
        spdlog::warn("ask a friend closed with no question on screen: no clock to restart");
    Reach("dialogs closed", ShellLinks::links.deactivateAllDialogs);
}
