/*
 * Fills and clears the static question bank and schedule of QuestionsController for tests.
 */
#include "support/TestBank.h"

#include <string>

#include "platform/engine/ProcessState.h"
#include "questions/DictinaryQuestionItem.h"
#include "questions/QuestionImageState.h"
#include "questions/QuestionsController.h"

QuestionModel& AddToBank(std::unique_ptr<QuestionModel> question, QuestionType type) {
    // Taken before the move below: moving the unique_ptr hands over ownership and leaves the
    // question where it is, so this reference stays good.
    QuestionModel& added = *question;
    added.Question_ImageState(QuestionImageState::QuestionImageInResources);
    const std::string id(added.question_ID);
    QuestionsController::questionsDictionary[id] = DictinaryQuestionItem{std::move(question), type};
    QuestionsController::questionSchedule.push_back(id);
    QuestionsController::TotalNumOfQuestions =
        static_cast<int32_t>(QuestionsController::questionSchedule.size());
    return added;
}

void ResetQuizState() {
    engine::ProcessState::ResetAll();
}
