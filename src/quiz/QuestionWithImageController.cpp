#include "quiz/QuestionWithImageController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Image.h"
#include "questions/DownloadImagesController.h"
#include "questions/QuestionModel.h"

void QuestionWithImageController::AddtionalCardSettings() {
    if (faceAnimator) faceAnimator->SetEnabled(cardType != ::cardType::nextCard);
}

void QuestionWithImageController::SetImage(const QuestionModel& question) {
    if (!questionImage) return;
    if (engine::PictureHandle picture = DownloadImagesController::GetQuestionSprite(question))
        questionImage->picture = std::move(picture);
    else
        spdlog::warn("question {} has no picture on the device; its card keeps the last one", question.question_ID);
}
