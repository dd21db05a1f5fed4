/*
 * Derives the two milestone questions from the series length; the division drops the remainder
 * first, so 52 questions give 10 and 30.
 */
#include "quiz/MilestoneTable.h"

#include "questions/QuestionsController.h"

void MilestoneTable::FormSpecificQuestionsBonusArrayList() {
    const int32_t fifth = QuestionsController::TotalNumOfQuestions / 5;
    QuestionsController::SpecificQuestionNumbersForBonusArray = {
        {.questionIndex = fifth, .numOfHeartsForReward = 5},
        {.questionIndex = fifth * 3, .numOfHeartsForReward = 10},
    };
}
