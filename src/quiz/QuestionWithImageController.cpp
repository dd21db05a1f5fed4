/*
 * Fills a picture question's card face: it looks up the question's sprite for the image and lets
 * the card type decide whether the face's animator runs.
 */
#include "quiz/QuestionWithImageController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Image.h"
#include "questions/DownloadImagesController.h"
#include "questions/QuestionModel.h"

// The animator is off only on nextCard, so the reveal cannot play before that card comes to the
// front.
void QuestionWithImageController::AddtionalCardSettings() {
    if (faceAnimator) faceAnimator->SetEnabled(cardType != ::cardType::nextCard);
}

void QuestionWithImageController::SetImage(const QuestionModel& question) {
    if (!questionImage) return;
    // Without its own picture the card shows an empty frame, never the previous question's.
    questionImage->picture = DownloadImagesController::GetQuestionSprite(question);
    if (!questionImage->picture)
        spdlog::warn("question {} has no readable picture on the device; its card shows none",
                     question.question_ID);
}
