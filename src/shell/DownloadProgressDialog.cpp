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
    if (auto* downloader = DownloadImagesController::downloadImagesController) {
        downloader->QuestionImagesStopDownload();
        downloader->QuestionImagesStartDownload();
    }
    initialNumOfDownloadedImages = QuestionsController::ReturnTotalNumberOfDownloadedImages();
    totalNumOfDownloadedImages = initialNumOfDownloadedImages;
    totalNumOfImages = QuestionsController::TotalNumOfQuestions;
    int32_t remaining = totalNumOfImages - totalNumOfDownloadedImages;
    if (remaining < Dialog_maxNumOfImagesForDownload) Dialog_maxNumOfImagesForDownload = remaining;
    InvokeRepeating("SetProgressBar", 0, 1, [this] { SetProgressBar(); });
}

void DownloadProgressDialog::OnDisable() {
    CancelInvoke("SetProgressBar");
}

void DownloadProgressDialog::SetProgressBar() {
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(DateTimeUtils::Now() - entryTime);
    if (waited.count() > Dialog_maxWaitingTimeInMS) {
        GoOn();
        return;
    }
    totalNumOfDownloadedImages = QuestionsController::ReturnTotalNumberOfDownloadedImages();
    if (totalNumOfDownloadedImages - initialNumOfDownloadedImages < Dialog_maxNumOfImagesForDownload) {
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
    ActivateDialog(false);
}

void DownloadProgressDialog::ExitClicked() {
    LeaveToMainMenu();
}
