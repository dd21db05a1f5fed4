#include "quiz/CloseCorrectfalseAnswerAnim.h"

#include "quiz/QuestionScreens.h"
#include "quiz/QuizEvents.h"

void CloseCorrectfalseAnswerAnim::StatePlayedOut(engine::Animator&) {
    QuizEvents::Send("end of the answer feedback", QuestionScreens::cardDeck.activateCorrectFalseAnimScreen,
                     false);
}
