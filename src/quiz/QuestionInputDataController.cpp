/*
 * Runs the cycle of the card deck from one question to the next. The end of the feedback leads to
 * the bonus step or the fun fact; setInputQuestionData(true) throws the front card, and
 * SolvedQuestionAnimFinished then recycles it, moves the others up and starts the next question
 * after a pause. Places in QuestionCards stay fixed while the card pointers move through them, so
 * the last place always holds the front card.
 */
#include "quiz/QuestionInputDataController.h"

#include <spdlog/spdlog.h>

#include "foundation/CommunicationController.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionModel.h"
#include "quiz/QuestionDataController.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionScreens.h"
#include "quiz/UserInputBlockerController.h"
#include "social/FunFactScreenController.h"
#include "ui/SoundsController.h"

QuestionInputDataController* QuestionInputDataController::questionInputDataController = nullptr;

void QuestionInputDataController::Awake() {
    questionInputDataController = this;
}

void QuestionInputDataController::OnDestroy() {
    if (questionInputDataController == this) questionInputDataController = nullptr;
}

QuestionInputDataCard* QuestionInputDataController::FrontCard() const {
    return QuestionCards.empty() ? nullptr : QuestionCards.back().dataController;
}

// With animation, nothing is filled and the input blocker is left as it is; only the throw is
// started.
void QuestionInputDataController::setInputQuestionData(bool withCardAnimation) {
    if (withCardAnimation) {
        StartRoutine(ChangeFirstAndLastCard());
        return;
    }
    if (auto* blocker = UserInputBlockerController::userInputBlockerController)
        blocker->ActivateUserBlocker(false);
    QuestionInputDataCard* front = FrontCard();
    if (front && QuestionsController::currentQuestion)
        front->SetInputQuestionData(*QuestionsController::currentQuestion);
    // The next question goes one place behind the front, so a deck of a single place skips it.
    if (QuestionCards.size() >= 2 && QuestionsController::nextQuestion)
        if (QuestionInputDataCard* next = QuestionCards[QuestionCards.size() - 2].dataController)
            next->SetInputQuestionDataForNextCard(*QuestionsController::nextQuestion);
}

void QuestionInputDataController::ActivateScreen(bool activate) {
    object().SetActive(activate);
    if (activate) positionCards();
}

void QuestionInputDataController::positionCards() {
    const int count = static_cast<int>(QuestionCards.size());
    for (int i = 0; i < count; ++i) {
        QuestionInputDataCard* card = QuestionCards[i].dataController;
        if (!card) continue;
        // Animation and movement are both stopped first, or they could move the card out of the
        // place it is given.
        card->StopAnimation();
        card->StopMovement();
        card->PutInPlace(QuestionCards[i]);
        // Shows no more cards than there are questions left. With 4 places and 2 questions left,
        // only places 2 and 3, the front ones, are active.
        card->object().SetActive(QuestionsController::TotalNumOfLeftQuestions >= count - i);
    }
}

void QuestionInputDataController::ActivateCorrectFalseAnimScreen(bool activate) {
    if (activate) {
        if (auto* bridge = CommunicationController::communicationController)
            bridge->CheckVideoAds();
        else
            spdlog::warn("video ads not checked: no host bridge");
        if (QuestionInputDataCard* front = FrontCard()) front->ActivateCorrectFalseAnimScreen(true);
        feedbackShown_ = true;
        return;
    }
    // A face's animation ends once per answer; an end heard again, or one for a question that has
    // no outcome yet (a face restarting when its card comes back into the deck), must not open a
    // fun fact.
    const QuestionModel* current = QuestionsController::currentQuestion;
    if (!feedbackShown_ || !current || current->Question_State() == QuestionState::QuestionUnanswered) return;
    // Cleared before the next step opens, so a repeated end of the same feedback returns at the
    // check above.
    feedbackShown_ = false;
    // Exactly one of the two follows here; after a bonus notice, the fun fact opens when
    // ActivateBonusLifeNotifScreen(false) is called.
    if (checkBonus())
        ActivateBonusLifeNotifScreen(true);
    else
        OpenFunFactScreen();
    // Hides the face a little after the next step has opened. The routine calls the card, not this
    // method, so it does not start the sequence again.
    StartRoutine(DeactivateCorrectFalseanimScreen());
}

void QuestionInputDataController::ActivateBonusLifeNotifScreen(bool activate) {
    if (!activate) {
        StartRoutine(DeactivateBonusNotifScreen());
        OpenFunFactScreen();
        return;
    }
    QuestionInputDataCard* front = FrontCard();
    QuestionDataController* face = front ? front->ShownFace() : nullptr;
    if (!face) {
        spdlog::warn("no front card for the bonus step; the fun fact follows");
        OpenFunFactScreen();
        return;
    }
    face->ActivateBonusLifeNotif(true);
}

// Moves the streak, so it must run once per finished question; the feedbackShown_ check in
// ActivateCorrectFalseAnimScreen sees to that. Without a current question the outcome counts as
// unanswered.
bool QuestionInputDataController::checkBonus() {
    const QuestionModel* question = QuestionsController::currentQuestion;
    const QuestionState state = question ? question->Question_State() : QuestionState::QuestionUnanswered;
    dueBonus_ = QuestionsController::DecideBonusOnFinishedQuestion(state);
    return dueBonus_ != QuestionsController::FinishedQuestionBonus::None;
}

void QuestionInputDataController::OpenFunFactScreen() {
    if (auto* funFact = FunFactScreenController::funFactScreenController)
        funFact->ActivateScreen(true);
    else
        spdlog::warn("no fun fact screen to follow the question");
}

void QuestionInputDataController::SolvedQuestionAnimFinished() {
    const int count = static_cast<int>(QuestionCards.size());
    if (count == 0) return;
    QuestionInputDataCard* thrown = QuestionCards[count - 1].dataController;
    const QuestionCard& back = QuestionCards[0];
    if (thrown) {
        thrown->object().SetActive(false);
        thrown->StopAnimation();
        // The card starts smaller and at 0.7 of the back place's height, then eases into that
        // place. For a back scale of 0.8 and a y of 100, it starts at 0.72 and 70.
        thrown->PutInPlace({thrown, 0.9f * back.scaleFactor, 0.7f * back.yPosition, back.cardColor});
        thrown->ResetFaces();
    }
    // Runs from the front down so that each pointer is copied before it is overwritten. Cards A,
    // B, C, with C thrown, become C, A, B.
    for (int i = count - 1; i >= 1; --i)
        QuestionCards[i].dataController = QuestionCards[i - 1].dataController;
    QuestionCards[0].dataController = thrown;
    // The recycled card returns only if there are enough questions to fill every place: with 3
    // places and 2 questions left it stays hidden.
    if (thrown) thrown->object().SetActive(QuestionsController::TotalNumOfLeftQuestions >= count);

    // The front card draws over all, the recycled one under all.
    for (int i = 0; i < count; ++i) {
        QuestionInputDataCard* card = QuestionCards[i].dataController;
        if (!card) continue;
        card->object().SetSiblingIndex(-1);
        // Runs after the pointers have shifted, so each card heads for its new place.
        card->MoveTowards(QuestionCards[i]);
    }
    StartRoutine(StartNeQuestionAftercardsArePositioned());
}

engine::Routine QuestionInputDataController::ChangeFirstAndLastCard() {
    co_await engine::Wait::Seconds(0.3);
    SoundsController::Play(SOUND_IDS::CARD_THROW);
    if (QuestionInputDataCard* front = FrontCard()) front->StartThrow();
}

engine::Routine QuestionInputDataController::StartNeQuestionAftercardsArePositioned() {
    // Gives the cards time to settle before the new question is started.
    co_await engine::Wait::Seconds(0.5);
    QuestionsController::StartNewQuestion(false);
}

engine::Routine QuestionInputDataController::DeactivateBonusNotifScreen() {
    co_await engine::Wait::Seconds(0.3);
    // The front card is looked up after the wait, so this acts on whichever card is in front by
    // then.
    if (QuestionInputDataCard* front = FrontCard())
        if (QuestionDataController* face = front->ShownFace()) face->ActivateBonusLifeNotif(false);
}

engine::Routine QuestionInputDataController::DeactivateCorrectFalseanimScreen() {
    co_await engine::Wait::Seconds(0.3);
    if (QuestionInputDataCard* front = FrontCard()) front->ActivateCorrectFalseAnimScreen(false);
}
