#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "questions/DictinaryQuestionItem.h"
#include "questions/QuestionState.h"
#include "questions/QuestionTexts.h"
#include "questions/QuestionType.h"
#include "questions/SpecificQuestionIndexBonusClass.h"

namespace simdjson::dom {
class element;
}

// The question bank, the position in the series and the rules of each question's outcome.
// All state is static; the one object of the class only counts play sessions when created.
class QuestionsController : public engine::Component {
public:
    enum class DiplomaState { NotAchieved = 0, Achieved = 1 };

    // What the end of a question's feedback brings, in the order the rules prefer them.
    enum class FinishedQuestionBonus {
        None,
        SpecificQuestionBonus,
        AnswersInRowOneBonusLife,
        AnswersInRowTwoBonusLives
    };

    static const std::string DIPLOMA_ACHIEVED_LOGED_KEY;
    static const std::string USE_AFTER_BREAK_QUESTION_VALUES_KEY;
    static constexpr double firstCategoryStatus = 0.4;
    static constexpr double secondCategoryStatus = 0.8;

    // The bank, rebuilt by every parse.
    static std::unordered_map<std::string, DictinaryQuestionItem> questionsDictionary;
    static std::vector<std::string> questionSchedule;
    // The texts the bank's models view; cleared with the bank.
    static QuestionTexts questionTexts;
    static int32_t TotalNumOfQuestions;
    static bool initalParsingOfQuestions;

    // The position and the progress figures, recomputed from the stored outcome counters.
    static int32_t currentQuestionIndex;
    static QuestionModel* currentQuestion;
    static QuestionType currentQuestionType;
    static QuestionModel* nextQuestion;
    static QuestionType nextQuestionType;
    static int32_t TotalNumOfAnsweredQuestions;
    static int32_t TotalNumOfIncorectAnswerdQuestions;
    static int32_t TotalNumOfSkipedQuestions;
    static int32_t TotalNumOfTimedOutQuestions;
    static int32_t TotalNumOfLeftQuestions;
    static DiplomaState currentDiplomaState;
    static int32_t numOfAnsweredQuestion;
    static int32_t maxTimeForAppPaused;  // ms

    // Streak and milestones.
    static int32_t NumberOfQuestionsAnsweeredCorrectlyInRow;
    static std::vector<SpecificQuestionIndexBonusClass> SpecificQuestionNumbersForBonusArray;
    static std::optional<SpecificQuestionIndexBonusClass> lastAchievedSpecificQuestionIndexBonus;

    // Puts every static field above back to its first value.
    static void ResetStaticState();

    // Reports and clears the finished count of the last play session when none is in progress.
    void Awake() override;

    // Parsing the question file of the selected language.
    static void ParseAllQuestionsFromJson();
    static void GetQuestionsSchedule(const simdjson::dom::element& mainJsonObject,
                                     const std::string& questionScheduleTag);
    static void GetAllQuestionOfTypeMultipleChoiseImage(const simdjson::dom::element& questionCategoryObject);
    static void GetAllQuestionOfTypeMultipleChoiseText(const simdjson::dom::element& questionCategoryObject);
    static void GetAllQuestionOfTypeTypeText(const simdjson::dom::element& questionCategoryObject);
    static void GetAllQuestionOfTypeTrueFalse(const simdjson::dom::element& questionCategoryObject);

    // Sequencing.
    static void refreshStatisticsValues();
    static void StartNewQuestion(bool withCardAnimation);
    static void SetUpNextQuestion() { SetNextQuestionAsCurrentQuestion(); }
    static void SetUpQuestionAfterNextQuestion() { SetQuestionAfterCurrentAsNextQuestion(); }
    static void SetNextQuestionAsCurrentQuestion();
    static void SetQuestionAfterCurrentAsNextQuestion();
    static void QuestionNotFound();
    // The current question cannot be shown: it counts as answered correctly, and play goes on.
    static void QuestionUnreaperableError();
    static void JumpToSomeQuestion();
    static int32_t ReturnTotalNumberOfDownloadedImages();
    static std::string ReturnCurrentQuestionCorrectAnswer();
    static std::string ReturnAnswerForNotif() { return FindAnswerForNotif(currentQuestionIndex, true); }
    static std::string FindAnswerForNotif(int32_t index, bool firstEntry);
    static std::string ReturnPlayerStatus();
    // Shuffles in place: each place in turn takes an element picked from it to the end.
    template <class T>
    static void randomizeList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[RandomIndex(i, count)]);
    }
    static void LogQuestionFinishedIfNedeed();

    // Outcomes.
    static void QuestionAnswerdCorrectly();
    static void QuestionAnswerdIncorrectly();
    static void QuestionSkiped();
    static void QuestionTimedOut();
    static void CountAnsweredQuestions();
    static bool AnswersInRowOneBonusLifeAchived();
    static bool AnswersInRowTwoBonusLivesAchived();
    static bool IsTenQuestionAnseredCorrect();
    static bool SpecificQuestionNumBonusLivesAchieved();
    // When a question's feedback ends: moves the streak by the finished question's state and
    // tells which bonus is due; a milestone wins over a streak.
    static FinishedQuestionBonus DecideBonusOnFinishedQuestion(QuestionState finishedQuestionState);

private:
    struct Outcome;
    struct Category;

    static void RecordOutcome(const Outcome& outcome);
    static void AddQuestionsOfCategory(const simdjson::dom::element& questionCategoryObject,
                                       const Category& category);
    static bool ParseQuestionFile(const std::string& jsonText);
    static std::string CorrectAnswerOf(const QuestionModel& question, QuestionType type);
    static const DictinaryQuestionItem* ScheduledItem(int32_t index);
    static int RandomIndex(int minInclusive, int maxExclusive);

    // Whether the last parse could read its question file; without one nothing is finished.
    static bool questionFileRead_;
};
