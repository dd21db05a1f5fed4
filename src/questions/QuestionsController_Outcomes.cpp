/*
 * Books how a question ended and decides which bonus follows. The four outcome methods each hand
 * their own counter to RecordOutcome, which stores it, logs the question, counts it for the
 * session and recomputes the position. DecideBonusOnFinishedQuestion compares milestones with that
 * recomputed position, so it belongs after the outcome has been recorded.
 */
#include "foundation/CommunicationController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"

// What differs between the four outcomes: the counter they add to.
struct QuestionsController::Outcome {
    // Must equal the stored counter before an outcome is recorded, because the store is
    // overwritten with this total plus one.
    int32_t* mirror;
    const std::string* storedCounter;
};

void QuestionsController::QuestionAnswerdCorrectly() {
    static const Outcome outcome{&TotalNumOfAnsweredQuestions,
                                 &PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS};
    RecordOutcome(outcome);
}

void QuestionsController::QuestionAnswerdIncorrectly() {
    static const Outcome outcome{&TotalNumOfIncorectAnswerdQuestions,
                                 &PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS};
    RecordOutcome(outcome);
}

void QuestionsController::QuestionSkiped() {
    static const Outcome outcome{&TotalNumOfSkipedQuestions, &PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS};
    RecordOutcome(outcome);
}

void QuestionsController::QuestionTimedOut() {
    static const Outcome outcome{&TotalNumOfTimedOutQuestions, &PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS};
    RecordOutcome(outcome);
}

void QuestionsController::RecordOutcome(const Outcome& outcome) {
    engine::Store& store = engine::Engine::Get().store();
    *outcome.mirror += 1;
    store.SetInt(*outcome.storedCounter, *outcome.mirror);
    store.Save();
    LogQuestionFinishedIfNedeed();  // still at the finished question's position
    CountAnsweredQuestions();
    // Reads the counters back: a correct count going from 4 to 5 leaves one question fewer and
    // moves currentQuestionIndex on by one.
    refreshStatisticsValues();
}

void QuestionsController::CountAnsweredQuestions() {
    engine::Store& store = engine::Engine::Get().store();
    // Read back from the store because Awake zeroes the stored count but not this static.
    numOfAnsweredQuestion = store.GetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS, 0);
    store.Save();
    numOfAnsweredQuestion += 1;
    store.SetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS,
                 numOfAnsweredQuestion);  // durable with the next save
    // Holds for every later question of the session too; the save here also makes the new count
    // durable.
    if (numOfAnsweredQuestion >= CommunicationController::breakNumber) {
        store.SetInt(USE_AFTER_BREAK_QUESTION_VALUES_KEY, 1);
        store.Save();
    }
}

bool QuestionsController::AnswersInRowOneBonusLifeAchived() {
    return NumberOfQuestionsAnsweeredCorrectlyInRow == 3;
}

bool QuestionsController::AnswersInRowTwoBonusLivesAchived() {
    // Streaks of 5, 10 and 15 pass, 4 and 6 do not; the lower bound keeps out 0, which also
    // divides by 5.
    return NumberOfQuestionsAnsweeredCorrectlyInRow > 3 && NumberOfQuestionsAnsweeredCorrectlyInRow % 5 == 0;
}

bool QuestionsController::IsTenQuestionAnseredCorrect() {
    // True at exactly ten finished questions, counting all four outcomes.
    return numOfAnsweredQuestion == 10;
}

bool QuestionsController::SpecificQuestionNumBonusLivesAchieved() {
    for (const SpecificQuestionIndexBonusClass& milestone : SpecificQuestionNumbersForBonusArray) {
        if (milestone.questionIndex == currentQuestionIndex) {
            // Keeps the whole milestone, reward included, for later reading; a call that finds no
            // match leaves the previous one in place.
            lastAchievedSpecificQuestionIndexBonus = milestone;
            return true;
        }
    }
    return false;
}

QuestionsController::FinishedQuestionBonus QuestionsController::DecideBonusOnFinishedQuestion(
    QuestionState finishedQuestionState) {
    // The streak moves before the checks below read it: a third correct answer in a row gives 3
    // and one bonus life, while any other state drops it to 0.
    if (finishedQuestionState == QuestionState::QuestionAnswerd)
        ++NumberOfQuestionsAnsweeredCorrectlyInRow;
    else
        NumberOfQuestionsAnsweeredCorrectlyInRow = 0;

    // The milestone is reached by the finished count, whatever the outcome.
    if (SpecificQuestionNumBonusLivesAchieved()) return FinishedQuestionBonus::SpecificQuestionBonus;
    if (AnswersInRowOneBonusLifeAchived()) return FinishedQuestionBonus::AnswersInRowOneBonusLife;
    if (AnswersInRowTwoBonusLivesAchived()) return FinishedQuestionBonus::AnswersInRowTwoBonusLives;
    return FinishedQuestionBonus::None;
}
