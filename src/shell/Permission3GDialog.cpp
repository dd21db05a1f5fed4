/*
 * While the dialog is open, a repeated check waits for a local network; finding one, or the player
 * allowing mobile data, closes all dialogs and opens the download progress. The size line is
 * worked out anew at each opening from the pictures still missing. OnEnable starts the check and
 * OnDisable stops it by name, so both must use the same one.
 */
#include "shell/Permission3GDialog.h"

#include <spdlog/fmt/fmt.h>

#include "foundation/CommunicationController.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"
#include "shell/DialogsController.h"
#include "shell/UserPermissions.h"
#include "ui/SoundsController.h"

Permission3GDialog* Permission3GDialog::permission3GDialog = nullptr;

void Permission3GDialog::Awake() {
    permission3GDialog = this;
}

void Permission3GDialog::Start() {
    if (TurnWifiOn) TurnWifiOn->AddListener([this] { GoToWifiSettings(); });
    if (Allow3g) Allow3g->AddListener([this] { Allow3GPermission(); });
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void Permission3GDialog::OnEnable() {
    // The line is fixed whole once the size is in it.
    loacalizedTextApproximately =
        XmlParserController::ReturnLocalizedText(InterfaceText::PicturesStillToDownload, false);
    const int32_t missing =
        QuestionsController::TotalNumOfQuestions - QuestionsController::ReturnTotalNumberOfDownloadedImages();
    std::string line = SizeLine(loacalizedTextApproximately, missing);
    if (Language::SELECTED_LANGUAGE() == "ARABIC") line = XmlParserController::FixArabic(line);
    if (dataSizeToDownload) dataSizeToDownload->text = line;
    InvokeRepeating("CheckIfIsOnline", 0, 1, [this] { CheckIfIsOnline(); });
}

void Permission3GDialog::OnDisable() {
    CancelInvoke("CheckIfIsOnline");
}

void Permission3GDialog::OnDestroy() {
    if (permission3GDialog == this) permission3GDialog = nullptr;
}

// Two decimals are kept even for round sizes: 37 pictures at 0.2 MB read 7.40, and none read 0.00.
std::string Permission3GDialog::SizeLine(const std::string& approximately, int32_t pictures) {
    return fmt::format("{} {:.2f} MB.", approximately, pictures * megabytesPerPicture);
}

void Permission3GDialog::CheckIfIsOnline() {
    // Mobile data does not count as online here: it leaves the question standing.
    if (engine::Engine::Get().device().internetReachability() !=
        engine::NetworkReachability::ReachableViaLocalAreaNetwork)
        return;
    if (auto* dialogs = DialogsController::dialogsController) {
        // Closing comes first, as the other order would close the download dialog too.
        dialogs->DeactivateAllDialogs();
        dialogs->ActivateDialog(DialogsController::DialogMode::DownloadProgress);
    }
}

// The dialog is not closed here, so the repeated check can lead on once the player has joined a
// local network.
void Permission3GDialog::GoToWifiSettings() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    if (auto* bridge = CommunicationController::communicationController) bridge->GoToWifiSettings();
}

void Permission3GDialog::Allow3GPermission() {
    SoundsController::Play(SOUND_IDS::STANDARD_BTN_CLICK);
    // Recorded before the next dialog opens, so the permission is already in place for whatever
    // that dialog starts.
    UserPermissions::Set3gPermissionGranted();
    if (auto* dialogs = DialogsController::dialogsController) {
        dialogs->DeactivateAllDialogs();
        dialogs->ActivateDialog(DialogsController::DialogMode::DownloadProgress);
    }
}

void Permission3GDialog::ExitClicked() {
    LeaveToMainMenu();
}
