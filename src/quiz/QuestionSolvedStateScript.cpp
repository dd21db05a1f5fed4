#include "quiz/QuestionSolvedStateScript.h"

#include "quiz/QuestionScreens.h"
#include "quiz/QuizEvents.h"

void QuestionSolvedStateScript::StatePlayedOut(engine::Animator&) {
    QuizEvents::Send("end of the card throw", QuestionScreens::cardDeck.solvedQuestionAnimFinished);
}
