/*
 * Moves play through the scheduled questions and answers queries about them. The position is not
 * stored: refreshStatisticsValues derives it from the four outcome counters, and StartNewQuestion
 * refreshes it, looks up the current question, checks its picture and the download, and then opens
 * the question screen. ScheduledItem is the common way from a position to a model, and its null
 * result marks the end of the schedule or an ID without a question. The static pointers to the
 * current and next question borrow from the dictionary and last until the next parse.
 */
#include <spdlog/spdlog.h>

#include "foundation/EventLogger.h"
#include "foundation/InterfaceText.h"
#include "foundation/PlayerPrefsKeys.h"
#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"
#include "questions/DownloadImagesController.h"
#include "questions/QuestionMultipleChoiseImageModel.h"
#include "questions/QuestionMultipleChoiseTextModel.h"
#include "questions/QuestionTrueFalseModel.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"
#include "questions/XmlParserController.h"

namespace {

engine::Store& Prefs() {
    return engine::Engine::Get().store();
}

void StartPictureDownload() {
    if (DownloadImagesController::downloadImagesController)
        DownloadImagesController::downloadImagesController->QuestionImagesStartDownload();
    else
        spdlog::warn("picture download not started: no picture downloader");
}

// The question screen mode (QuestionScreens.QuestionScreenMode) that shows a kind.
QuestionScreenMode ScreenModeOf(QuestionType type) {
    // Lists each kind without a default, so a compiler can warn when a new one is added; the
    // return below serves a value outside the list.
    switch (type) {
        case QuestionType::guessThePicture_JSON:
            return QuestionScreenMode::QuestionMultipleChoiseImageMode;
        case QuestionType::withoutPicture_JSON:
            return QuestionScreenMode::QuestionMultipleChoiseTextMode;
        case QuestionType::trueFalse_JSON:
            return QuestionScreenMode::QuestionTrueFalseMode;
        case QuestionType::QA_JSON:
            return QuestionScreenMode::QuestionTypeTextMode;
    }
    return QuestionScreenMode::QuestionMultipleChoiseImageMode;
}

// Works on any range whose elements have answerCorrectness and answerText. The text is copied out,
// and the result is empty when no answer is marked correct.
template <class Answers>
std::string FirstCorrectAnswer(const Answers& answers) {
    for (const auto& answer : answers)
        if (answer.answerCorrectness) return std::string(answer.answerText);
    return {};
}

}  // namespace

void QuestionsController::refreshStatisticsValues() {
    const engine::Store& store = Prefs();
    TotalNumOfAnsweredQuestions = store.GetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, 0);
    TotalNumOfSkipedQuestions = store.GetInt(PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS, 0);
    TotalNumOfTimedOutQuestions = store.GetInt(PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS, 0);
    TotalNumOfIncorectAnswerdQuestions =
        store.GetInt(PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS, 0);

    // With 50 questions, 20 correct, 5 incorrect, 3 skipped and 2 timed out, 20 are left and the
    // position is 30, the zero-based index of the next one to play.
    TotalNumOfLeftQuestions = TotalNumOfQuestions - TotalNumOfAnsweredQuestions -
                              TotalNumOfIncorectAnswerdQuestions - TotalNumOfSkipedQuestions -
                              TotalNumOfTimedOutQuestions;
    currentQuestionIndex = TotalNumOfQuestions - TotalNumOfLeftQuestions;

    // Without a question file the total is 0 and nothing is left, which would otherwise count as a
    // finished series.
    if (TotalNumOfLeftQuestions > 0 || !questionFileRead_) {
        currentDiplomaState = DiplomaState::NotAchieved;
        return;
    }
    currentDiplomaState = DiplomaState::Achieved;
    // The stored key limits the event to one attempt, though this method runs after every outcome
    // and before every question.
    if (Prefs().HasKey(DIPLOMA_ACHIEVED_LOGED_KEY)) return;
    if (EventLogger::eventLogger)
        EventLogger::eventLogger->LogEvent(EventLogger::EVENT_TYPE::FIREBASE_EVENT, "diploma_achieved");
    else
        spdlog::warn("event diploma_achieved not sent: no event logger");
    // Written whether or not a logger was there to take the event.
    Prefs().SetInt(DIPLOMA_ACHIEVED_LOGED_KEY, 1);
    Prefs().Save();
}

void QuestionsController::StartNewQuestion(bool withCardAnimation) {
    // Needed first: both the diploma check and the lookup of the current question use the values
    // it recomputes.
    refreshStatisticsValues();
    if (currentDiplomaState == DiplomaState::Achieved) {
        Reach("certificate screen", ShellLinks::links.activateCertificateScreen);
        return;
    }

    SetUpNextQuestion();
    Reach("question timer reset", ShellLinks::links.setInitialTimerValue);
    // Null when the position has no scheduled entry or its ID is not in the bank.
    if (!currentQuestion) {
        QuestionNotFound();
        return;
    }
    // Every question shows a picture, at least on its fun fact screen: play waits for one that may
    // still come, and goes on with an earlier one (or none) when it will not.
    if (DownloadImagesController::PictureCanStillCome(*currentQuestion)) {
        Reach("no-internet dialog", ShellLinks::links.activateDialog, DialogMode::NoInternetConnection);
        return;
    }

    // Tried again at each new question until enough pictures are available, but not while a
    // download is already running.
    if (!DownloadImagesController::ImagesDownloadRunning() &&
        ReturnTotalNumberOfDownloadedImages() < TotalNumOfQuestions) {
        switch (engine::Engine::Get().device().internetReachability()) {
            case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
                StartPictureDownload();
                break;
            case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
                // Mobile data needs the stored permission. Without it the player is asked at one
                // set position, and at other positions play goes on without starting a download.
                if (Prefs().GetInt(PlayerPrefsKeys::USER_PERMISSION_3G_GRANTED, 0) == 1) {
                    StartPictureDownload();
                } else if (currentQuestionIndex ==
                           DownloadImagesController::maxQuestionIndexBeforeStartingForced3gDownload) {
                    Reach("mobile-data permission dialog", ShellLinks::links.activateDialog,
                          DialogMode::Permission3G);
                    // The position has not moved, so the next StartNewQuestion comes back to this
                    // same question.
                    return;
                }
                break;
            // No connection does not stop play here, since the current question has already passed
            // the picture check above.
            case engine::NetworkReachability::NotReachable:
                break;
        }
    }

    // Looked up only once the current question is sure to be shown; the early returns above leave
    // nextQuestion as it was.
    SetUpQuestionAfterNextQuestion();
    Reach("question screen", ShellLinks::links.activateQuestionScreen, ScreenModeOf(currentQuestionType),
          withCardAnimation);
}

// Null covers both a position outside the schedule and an ID without a model, so callers need one
// check. The pointer leads into the dictionary and must not be kept across a parse.
const DictinaryQuestionItem* QuestionsController::ScheduledItem(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(questionSchedule.size())) return nullptr;
    const auto found = questionsDictionary.find(questionSchedule[static_cast<size_t>(index)]);
    return found == questionsDictionary.end() ? nullptr : &found->second;
}

void QuestionsController::SetNextQuestionAsCurrentQuestion() {
    // Cleared first so that a failed lookup leaves null, not the previous question;
    // currentQuestionType keeps its old value then and means nothing.
    currentQuestion = nullptr;
    const DictinaryQuestionItem* item = ScheduledItem(currentQuestionIndex);
    if (!item) return;
    currentQuestionType = item->questionType;
    currentQuestion = item->question.get();
    // A question never answered reads as unanswered already: nothing to write.
    if (currentQuestion->Question_State() != QuestionState::QuestionUnanswered)
        currentQuestion->Question_State(QuestionState::QuestionUnanswered);
}

void QuestionsController::SetQuestionAfterCurrentAsNextQuestion() {
    // At the last question the lookup one further on fails and this stays null, while
    // nextQuestionType keeps its old value.
    nextQuestion = nullptr;
    const DictinaryQuestionItem* item = ScheduledItem(currentQuestionIndex + 1);
    if (!item) return;
    nextQuestionType = item->questionType;
    nextQuestion = item->question.get();
}

void QuestionsController::QuestionNotFound() {
    spdlog::warn("no question to play at position {}", currentQuestionIndex);
    Reach("main screen", ShellLinks::links.activateMainScreen);
}

void QuestionsController::QuestionUnreaperableError() {
    const DictinaryQuestionItem* item = ScheduledItem(currentQuestionIndex);
    // Counted as answered correctly, so the position moves past it; a question whose outcome is
    // already recorded is not counted twice.
    if (currentQuestion && item && item->question.get() == currentQuestion) {
        spdlog::warn("question {} cannot be shown: counted as answered", currentQuestion->question_ID);
        // Done before the outcome is recorded, because that moves currentQuestionIndex. If the
        // question at 7 was already recorded, the position is 8, the item differs from
        // currentQuestion and this block is skipped.
        currentQuestion->Question_State(QuestionState::QuestionAnswerd);
        QuestionAnswerdCorrectly();
    }
    StartNewQuestion(false);
}

void QuestionsController::JumpToSomeQuestion() {
    engine::Store& store = Prefs();
    // The refresh in StartNewQuestion adds the four counters, so the position becomes 210; with
    // 210 questions or fewer that means the series is finished. The states kept in the models and
    // the streak are not touched.
    store.SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, 210);
    store.SetInt(PlayerPrefsKeys::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS, 0);
    store.SetInt(PlayerPrefsKeys::NUM_OF_SKIPED_QUESTIONS, 0);
    store.SetInt(PlayerPrefsKeys::NUM_OF_TIMED_OUT_QUESTIONS, 0);
    store.Save();
    StartNewQuestion(false);
}

// Walks the whole bank on each call; a picture shipped in the resources counts the same as a
// downloaded one.
int32_t QuestionsController::ReturnTotalNumberOfDownloadedImages() {
    int32_t available = 0;
    for (const auto& [identity, item] : questionsDictionary) {
        const QuestionImageState state = item.question->Question_ImageState();
        if (state == QuestionImageState::QuestionImageDownloaded ||
            state == QuestionImageState::QuestionImageInResources)
            ++available;
    }
    return available;
}

// The casts are unchecked and rely on the type stored with the model when it was parsed, so pass
// the two from the same dictionary item.
std::string QuestionsController::CorrectAnswerOf(const QuestionModel& question, QuestionType type) {
    switch (type) {
        case QuestionType::guessThePicture_JSON:
            return FirstCorrectAnswer(static_cast<const QuestionMultipleChoiseImageModel&>(question).answers);
        case QuestionType::withoutPicture_JSON:
            return FirstCorrectAnswer(static_cast<const QuestionMultipleChoiseTextModel&>(question).answers);
        case QuestionType::trueFalse_JSON:
            // The model holds a bool, so the answer shown is the localized word for true or false.
            return XmlParserController::ReturnLocalizedText(
                static_cast<const QuestionTrueFalseModel&>(question).answer ? InterfaceText::AnswerTrue
                                                                            : InterfaceText::AnswerFalse,
                true);
        case QuestionType::QA_JSON:
            return std::string(static_cast<const QuestionTypeTextModel&>(question).answer);
    }
    return {};
}

std::string QuestionsController::ReturnCurrentQuestionCorrectAnswer() {
    if (!currentQuestion) return {};
    return CorrectAnswerOf(*currentQuestion, currentQuestionType);
}

std::string QuestionsController::FindAnswerForNotif(int32_t index, bool firstEntry) {
    const DictinaryQuestionItem* item = ScheduledItem(index);
    if (!item) return {};
    // A question already played tells the answer of the one after it.
    if (firstEntry && item->question->Question_State() != QuestionState::QuestionUnanswered)
        return FindAnswerForNotif(index + 1, false);
    // The flag allows a single step forward: if 12 was played, the answer of 13 is returned
    // whatever its state, and an empty string if 12 was the last.
    return CorrectAnswerOf(*item->question, item->questionType);
}

std::string QuestionsController::ReturnPlayerStatus() {
    const int32_t finished = TotalNumOfQuestions - TotalNumOfLeftQuestions;
    int text = InterfaceText::StatusBeginner;
    // Guards the division: before the first finished question the status is Beginner.
    if (finished > 0) {
        // Share of correct answers among finished ones: 15 of 40 gives 0.375 and Beginner, 30 of
        // 40 gives 0.75 and Explorer, 32 of 40 reaches 0.8 and Genius.
        const double ratio = static_cast<double>(TotalNumOfAnsweredQuestions) / finished;
        if (ratio >= secondCategoryStatus)
            text = InterfaceText::StatusGenius;
        else if (ratio >= firstCategoryStatus)
            text = InterfaceText::StatusExplorer;
    }
    return XmlParserController::ReturnLocalizedText(text, true);
}

// The upper end is excluded, so randomizeList can pass its element count and never index past the
// end.
int QuestionsController::RandomIndex(int minInclusive, int maxExclusive) {
    return engine::Engine::Get().random().Range(minInclusive, maxExclusive);
}
