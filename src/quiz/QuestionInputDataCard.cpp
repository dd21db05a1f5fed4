/*
 * Fills a card's plain or picture face and moves the card between places of the deck. PutInPlace
 * sets position, scale and colour at once, while MoveTowards only records a target that Update
 * then approaches frame by frame. Filling leaves at most one face active, and ShownFace relies on
 * that to pick the face for feedback.
 */
#include "quiz/QuestionInputDataCard.h"

#include <algorithm>

#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionCard.h"
#include "quiz/QuestionNoImageController.h"
#include "quiz/QuestionWithImageController.h"
#include "ui/AccessibilitySettings.h"

// Covers a share of the remaining distance each frame, so the card slows as it nears its place. At
// speed 10 and a frame of 0.016 s, t is 0.16: a gap of 100 shrinks to 84, then to about 70.6. The
// cap at 1 prevents overshoot on long frames. Reaching the target does not clear
// qardInMovingProcess; StopMovement does.
void QuestionInputDataCard::Update() {
    if (!qardInMovingProcess || !cardRectTransform) return;
    // With reduced motion the card is where it goes at once.
    const float t = AccessibilitySettings::reducedMotion
                        ? 1.f
                        : std::min(1.f, speedForMovingScaleAnim *
                                            static_cast<float>(engine::Engine::Get().time().deltaTime()));
    engine::RectTransform& rect = *cardRectTransform;
    rect.anchoredPosition = {0,
                             rect.anchoredPosition.y + (yEndPositionForLerp - rect.anchoredPosition.y) * t};
    rect.scale = engine::Lerp(rect.scale, {scaleEndFactor, scaleEndFactor}, t);
    // The hidden face is coloured too, so both faces match whichever is shown later.
    for (QuestionDataController* face : Faces())
        if (face && face->questionBackground)
            face->questionBackground->color = engine::Lerp(face->questionBackground->color, endColor, t);
}

void QuestionInputDataCard::SetInputQuestionData(const QuestionModel& question) {
    Fill(question, QuestionsController::currentQuestionType == QuestionType::guessThePicture_JSON, false);
}

void QuestionInputDataCard::SetInputQuestionDataForNextCard(const QuestionModel& question) {
    Fill(question, QuestionsController::nextQuestionType == QuestionType::guessThePicture_JSON, true);
}

void QuestionInputDataCard::Fill(const QuestionModel& question, bool withPicture, bool nextCard) {
    // Both faces go off first, since the card may have shown the other kind before. If the wanted
    // face is missing, the card stays without one.
    if (questionNoImageController) questionNoImageController->object().SetActive(false);
    if (questionWithImageController) questionWithImageController->object().SetActive(false);
    // The index follows the order of Faces(): 0 is plain, 1 is the picture.
    QuestionDataController* face = Faces()[withPicture ? 1 : 0];
    if (!face) return;
    face->SetQuestionData(question, nextCard ? cardType::nextCard : cardType::firstVisibileCard);
    face->object().SetActive(true);
}

void QuestionInputDataCard::ActivateCorrectFalseAnimScreen(bool activate) {
    if (QuestionDataController* face = ShownFace()) face->ActivateTrueFalseScreenAnim(activate);
}

void QuestionInputDataCard::SetUpInitialColorsOnImageBackgrounds(engine::Color colour) {
    for (QuestionDataController* face : Faces())
        if (face && face->questionBackground) face->questionBackground->color = colour;
}

// Does not end a movement under way: Update would pull the card off again unless StopMovement is
// called or MoveTowards gives a new target.
void QuestionInputDataCard::PutInPlace(const QuestionCard& place) {
    if (!cardRectTransform) return;
    cardRectTransform->anchoredPosition = {0, place.yPosition};
    cardRectTransform->scale = {place.scaleFactor, place.scaleFactor};
    cardRectTransform->rotation = 0;
    SetUpInitialColorsOnImageBackgrounds(place.cardColor);
}

void QuestionInputDataCard::MoveTowards(const QuestionCard& place) {
    if (cardRectTransform) {
        yStartPositionForLerp = cardRectTransform->anchoredPosition.y;
        scaleStartFactor = cardRectTransform->scale.x;
    }
    if (QuestionDataController* face = ShownFace(); face && face->questionBackground)
        startColor = face->questionBackground->color;
    yEndPositionForLerp = place.yPosition;
    scaleEndFactor = place.scaleFactor;
    endColor = place.cardColor;
    // Set after the targets, from which Update works while this is true.
    qardInMovingProcess = true;
}

void QuestionInputDataCard::StartThrow() {
    if (cardAnimator) cardAnimator->SetEnabled(true);
}

void QuestionInputDataCard::StopAnimation() {
    if (cardAnimator) cardAnimator->SetEnabled(false);
}

void QuestionInputDataCard::ResetFaces() {
    for (QuestionDataController* face : Faces())
        if (face) face->SetCardComponentsToInitialValues();
}

std::array<QuestionDataController*, 2> QuestionInputDataCard::Faces() const {
    return {questionNoImageController, questionWithImageController};
}

// The plain face is the fallback even when it is inactive, and it can be null, so callers check
// the result.
QuestionDataController* QuestionInputDataCard::ShownFace() const {
    if (questionWithImageController && questionWithImageController->object().activeSelf())
        return questionWithImageController;
    return questionNoImageController;
}
