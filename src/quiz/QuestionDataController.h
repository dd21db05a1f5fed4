#pragma once

#include "platform/engine/Component.h"
#include "quiz/cardType.h"

class BonusOnFinishedQuestion;
class CorrectFalseAnswerSmileController;
class QuestionModel;
namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// One face of a question card: the question's number, its text and, on the picture face, its
// picture, with the answer feedback laid over it.
class QuestionDataController : public engine::Component {
public:
    engine::Text* answered_totalNumber_questionsLabel = nullptr;
    engine::Text* questionText = nullptr;
    engine::Image* questionImage = nullptr;
    engine::Image* questionBackground = nullptr;
    CorrectFalseAnswerSmileController* correctFalseAnswerController = nullptr;
    BonusOnFinishedQuestion* bonusOnFinishedQuestion = nullptr;
    // The face's own animation; none on a face that does not move.
    engine::Animator* faceAnimator = nullptr;
    ::cardType cardType = ::cardType::firstVisibileCard;

    void SetQuestionData(const QuestionModel& question, ::cardType type);
    // Shows or hides the answer feedback.
    void ActivateTrueFalseScreenAnim(bool activate);
    // Opens the bonus step after the answer's feedback, or closes it.
    void ActivateBonusLifeNotif(bool activate);
    void SetCardComponentsToInitialValues();
    void SetCardCardComponents();

protected:
    virtual void AddtionalCardSettings() = 0;
    virtual void SetImage(const QuestionModel& question) = 0;
};
