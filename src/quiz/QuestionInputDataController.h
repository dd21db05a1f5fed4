#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "questions/QuestionsController.h"
#include "quiz/QuestionCard.h"

// The deck of question cards above the answer input: the front card shows the question being
// asked, the one behind it the next; after an answer the front card shows the feedback, then is
// thrown off and recycled to the back while the others move up one place.
class QuestionInputDataController : public engine::Component {
public:
    static QuestionInputDataController* questionInputDataController;

    // The places, back (0) to front (last).
    std::vector<QuestionCard> QuestionCards;
    float QuestionCardNoImageFinalYPos = 460;
    float QuestionCardNoImageFinalHeight = 790;

    // Publishes the deck.
    void Awake() override;
    void OnDestroy() override;

    // With animation the front card is thrown off; without, the front and next cards are filled
    // with the current and next questions and the input blocker drops.
    // The four entry points of the question screens are virtual, so a screen can be tried alone
    // against a deck that only records them.
    virtual void setInputQuestionData(bool withCardAnimation);
    virtual void ActivateScreen(bool activate);
    // true: the answer's feedback on the front card; false: the feedback is over, the bonus step
    // or the fun fact follows.
    virtual void ActivateCorrectFalseAnimScreen(bool activate);
    // true: the front card's bonus step (the milestone notice, an in-a-row dialog or the fun
    // fact); false: the notice is over, it hides and the fun fact follows.
    void ActivateBonusLifeNotifScreen(bool activate);
    // The thrown card has left: the deck re-stacks and the next question follows.
    virtual void SolvedQuestionAnimFinished();
    void positionCards();
    // Moves the streak by the finished question's outcome; whether a bonus is due.
    bool checkBonus();

private:
    engine::Routine ChangeFirstAndLastCard();
    engine::Routine StartNeQuestionAftercardsArePositioned();
    engine::Routine DeactivateCorrectFalseanimScreen();
    engine::Routine DeactivateBonusNotifScreen();
    QuestionInputDataCard* FrontCard() const;
    void OpenFunFactScreen();

    // What the last checkBonus found due.
    QuestionsController::FinishedQuestionBonus dueBonus_ = QuestionsController::FinishedQuestionBonus::None;
    bool feedbackShown_ = false;  // a feedback face opened and has not closed yet
};
