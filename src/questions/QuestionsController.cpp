/*
 * Defines the state of the quiz that the whole process shares: the question bank and its texts,
 * the schedule, the current and next question, the counters and the bonuses. ResetStaticState puts
 * it back to its starting values and is registered with engine::ProcessState while statics are set
 * up. Those values stand both in the definitions and in the reset, so the two must be changed
 * together.
 */
#include "questions/QuestionsController.h"

#include "platform/engine/ProcessState.h"

const std::string QuestionsController::DIPLOMA_ACHIEVED_LOGED_KEY = "diploma_achieved_loged";
const std::string QuestionsController::USE_AFTER_BREAK_QUESTION_VALUES_KEY = "UseAfterBreakQuestionValues";

std::unordered_map<std::string, DictinaryQuestionItem> QuestionsController::questionsDictionary;
std::vector<std::string> QuestionsController::questionSchedule;
QuestionTexts QuestionsController::questionTexts;
int32_t QuestionsController::TotalNumOfQuestions = 0;
// While true, QuestionModel::WriteStored leaves its writes unsaved.
bool QuestionsController::initalParsingOfQuestions = false;
bool QuestionsController::questionFileRead_ = false;

int32_t QuestionsController::currentQuestionIndex = 0;
// A plain pointer that is not deleted here; the reset only sets it to null.
QuestionModel* QuestionsController::currentQuestion = nullptr;
QuestionType QuestionsController::currentQuestionType = QuestionType::guessThePicture_JSON;
QuestionModel* QuestionsController::nextQuestion = nullptr;
QuestionType QuestionsController::nextQuestionType = QuestionType::guessThePicture_JSON;
int32_t QuestionsController::TotalNumOfAnsweredQuestions = 0;
int32_t QuestionsController::TotalNumOfIncorectAnswerdQuestions = 0;
int32_t QuestionsController::TotalNumOfSkipedQuestions = 0;
int32_t QuestionsController::TotalNumOfTimedOutQuestions = 0;
int32_t QuestionsController::TotalNumOfLeftQuestions = 0;
QuestionsController::DiplomaState QuestionsController::currentDiplomaState = DiplomaState::NotAchieved;
int32_t QuestionsController::numOfAnsweredQuestion = 0;
int32_t QuestionsController::maxTimeForAppPaused = 30000;

int32_t QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = 0;
std::vector<SpecificQuestionIndexBonusClass> QuestionsController::SpecificQuestionNumbersForBonusArray;
std::optional<SpecificQuestionIndexBonusClass> QuestionsController::lastAchievedSpecificQuestionIndexBonus;

// A static added above needs a line here too, or its old value outlives the reset.
void QuestionsController::ResetStaticState() {
    questionsDictionary.clear();
    questionSchedule.clear();
    // Ends the life of the characters that question models view, so the dictionary and the
    // question pointers are reset in the same pass.
    questionTexts.Clear();
    TotalNumOfQuestions = 0;
    initalParsingOfQuestions = false;
    questionFileRead_ = false;
    currentQuestionIndex = 0;
    currentQuestion = nullptr;
    currentQuestionType = QuestionType::guessThePicture_JSON;
    nextQuestion = nullptr;
    nextQuestionType = QuestionType::guessThePicture_JSON;
    TotalNumOfAnsweredQuestions = 0;
    TotalNumOfIncorectAnswerdQuestions = 0;
    TotalNumOfSkipedQuestions = 0;
    TotalNumOfTimedOutQuestions = 0;
    TotalNumOfLeftQuestions = 0;
    currentDiplomaState = DiplomaState::NotAchieved;
    numOfAnsweredQuestion = 0;
    maxTimeForAppPaused = 30000;
    NumberOfQuestionsAnsweeredCorrectlyInRow = 0;
    SpecificQuestionNumbersForBonusArray.clear();
    lastAchievedSpecificQuestionIndexBonus.reset();
}

namespace {
// The constant exists for its initialiser, which registers the reset without a call from
// elsewhere. Only the function's address is passed, so nothing is reset at this point.
const bool resetRegistered = engine::ProcessState::AddReset(&QuestionsController::ResetStaticState);
}
