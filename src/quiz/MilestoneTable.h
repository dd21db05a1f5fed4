#pragma once

// Builds the two milestone questions of the series from the schedule's length.
class MilestoneTable {
public:
    // Sets QuestionsController::SpecificQuestionNumbersForBonusArray from TotalNumOfQuestions:
    // a fifth of the way for 5 lives, three fifths for 10.
    static void FormSpecificQuestionsBonusArrayList();
};
