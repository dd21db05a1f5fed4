/*
 * Holds play back until enough question pictures have arrived, none can come any more, or the time
 * is up. Enabling the dialog notes the time and the picture count and starts a repeating check;
 * SetProgressBar then either updates the display or calls GoOn, which closes the dialog and starts
 * a question. Disabling it stops the check.
 */
#include "shell/DownloadProgressDialog.h"

#include <chrono>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "questions/DownloadImagesController.h"
#include "questions/QuestionsController.h"
#include "shell/DialogsController.h"

DownloadProgressDialog* DownloadProgressDialog::downloadProgressDialog = nullptr;

void DownloadProgressDialog::Awake() {
    downloadProgressDialog = this;
}

void DownloadProgressDialog::Start() {
    if (ExitBtn) ExitBtn->AddListener([this] { ExitClicked(); });
}

void DownloadProgressDialog::OnDestroy() {
    if (downloadProgressDialog == this) downloadProgressDialog = nullptr;
}

void DownloadProgressDialog::OnEnable() {
    entryTime = DateTimeUtils::Now();
    // A run going on is left to finish (it takes in the pictures found missing since it began):
    // starting it again would abort the pictures on their way.
    if (auto* downloader = DownloadImagesController::downloadImagesController;
        downloader && !DownloadImagesController::ImagesDownloadRunning())
        downloader->QuestionImagesStartDownload();
    initialNumOfDownloadedImages = QuestionsController::ReturnTotalNumberOfDownloadedImages();
    totalNumOfDownloadedImages = initialNumOfDownloadedImages;
    totalNumOfImages = QuestionsController::TotalNumOfQuestions;
    // Only pictures that may still come are waited for.
    int32_t remaining = DownloadImagesController::NumberOfPicturesThatCanStillCome();
    // With a limit of 5 and only 3 pictures still to come, the limit drops to 3, so the dialog
    // does not wait for arrivals that cannot happen.
    if (remaining < Dialog_maxNumOfImagesForDownload) Dialog_maxNumOfImagesForDownload = remaining;
    // The name is the key by which OnDisable cancels the repetition.
    InvokeRepeating("SetProgressBar", 0, 1, [this] { SetProgressBar(); });
}

void DownloadProgressDialog::OnDisable() {
    CancelInvoke("SetProgressBar");
}

void DownloadProgressDialog::SetProgressBar() {
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(DateTimeUtils::Now() - entryTime);
    if (waited.count() > Dialog_maxWaitingTimeInMS ||
        DownloadImagesController::NumberOfPicturesThatCanStillCome() == 0) {
        GoOn();
        return;
    }
    totalNumOfDownloadedImages = QuestionsController::ReturnTotalNumberOfDownloadedImages();
    // Counts arrivals since opening, not the total: opened at 40 with a limit of 5, the dialog
    // goes on at 45.
    if (totalNumOfDownloadedImages - initialNumOfDownloadedImages < Dialog_maxNumOfImagesForDownload) {
        // The text names the picture being waited for, the bar those already here: 40 of 200 gives
        // "41/200" and a fill of 0.2.
        if (DownloadingProgress)
            DownloadingProgress->text =
                std::to_string(totalNumOfDownloadedImages + 1) + "/" + std::to_string(totalNumOfImages);
        if (progressBarImage && totalNumOfImages > 0)
            progressBarImage->fillAmount = static_cast<float>(totalNumOfDownloadedImages) / totalNumOfImages;
    } else {
        GoOn();
    }
}

void DownloadProgressDialog::GoOn() {
    if (DialogsController::dialogsController) DialogsController::dialogsController->DeactivateAllDialogs();
    QuestionsController::StartNewQuestion(false);
    // Hides this dialog even when there is no DialogsController to do it.
    ActivateDialog(false);
}

void DownloadProgressDialog::ExitClicked() {
    LeaveToMainMenu();
}
