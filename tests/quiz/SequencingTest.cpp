/*
 * Checks where the quiz stands, what a start brings up and which answers and texts belong to that
 * position. The four stored outcome counters add up to the position, from which the questions left
 * and the diploma state follow. StartNewQuestion works from that position and ends in one screen
 * or dialog, which QuizTestGame records as text in shown. The answer tests skip the counters and
 * set the position directly, so a refresh in between would undo their setup. The last tests cover
 * the status bands and the shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "quiz/QuizTestGame.h"

namespace {

using Diploma = QuestionsController::DiplomaState;

// The first row holds the stored counters, the rest what a series of 100 must make of them.
struct PositionCase {
    int32_t correct, incorrect, skipped, timedOut;
    int32_t left, index;
    Diploma diploma;
};

class Position : public ::testing::TestWithParam<PositionCase> {};

// The position is the plain sum of the counters: 1, 2, 3 and 4 finished give index 10 and 90 left.
// The mirrors are compared one by one because swapped counters would leave that sum unchanged.
TEST_P(Position, ComesFromTheFourOutcomeCounters) {
    const PositionCase& c = GetParam();
    QuizTestGame quiz;
    quiz.ParseSeries(100);
    quiz.SetFinished(c.correct, c.incorrect, c.skipped, c.timedOut);
    QuestionsController::refreshStatisticsValues();
    EXPECT_EQ(QuestionsController::TotalNumOfLeftQuestions, c.left);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, c.index);
    EXPECT_EQ(QuestionsController::currentDiplomaState, c.diploma);
    EXPECT_EQ(QuestionsController::TotalNumOfAnsweredQuestions, c.correct);
    EXPECT_EQ(QuestionsController::TotalNumOfIncorectAnswerdQuestions, c.incorrect);
    EXPECT_EQ(QuestionsController::TotalNumOfSkipedQuestions, c.skipped);
    EXPECT_EQ(QuestionsController::TotalNumOfTimedOutQuestions, c.timedOut);
}

// 99 finished is not enough for the diploma and 100 is. The last row overshoots the series: 90 +
// 20 gives index 110 and -10 left, neither is clamped, and the diploma still counts as achieved.
INSTANTIATE_TEST_SUITE_P(Counters, Position,
                         ::testing::Values(PositionCase{0, 0, 0, 0, 100, 0, Diploma::NotAchieved},
                                           PositionCase{50, 0, 0, 0, 50, 50, Diploma::NotAchieved},
                                           PositionCase{1, 2, 3, 4, 90, 10, Diploma::NotAchieved},
                                           PositionCase{60, 20, 10, 9, 1, 99, Diploma::NotAchieved},
                                           PositionCase{60, 20, 10, 10, 0, 100, Diploma::Achieved},
                                           PositionCase{90, 20, 0, 0, -10, 110, Diploma::Achieved}));

TEST(Diploma, EventIsSentOncePerInstallation) {
    QuizTestGame quiz;
    // The events are read from the calls that reach the scripted host, so the bridge has to exist
    // before anything is sent. Starting it also clears the calls recorded so far.
    quiz.StartBridge();
    quiz.ParseSeries(4);
    quiz.SetFinished(2, 2);
    QuestionsController::StartNewQuestion(true);
    QuestionsController::StartNewQuestion(true);
    QuestionsController::refreshStatisticsValues();
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"CertificateScreen", "CertificateScreen"}));
    // Reads the events afresh at each call, so the later check sees what was sent since. The list
    // is held in a local because begin and end must come from the same vector.
    const auto diplomaEvents = [&quiz] {
        const std::vector<std::string> events = quiz.FirebaseEvents();
        return std::count(events.begin(), events.end(), "diploma_achieved");
    };
    EXPECT_EQ(diplomaEvents(), 1);
    // The stored flag is what outlasts a single start: the certificate shows twice while the event
    // goes out once.
    EXPECT_EQ(quiz.store().GetInt(QuestionsController::DIPLOMA_ACHIEVED_LOGED_KEY), 1);

    // The counters still say 4 of 4, so this parse meets a finished quiz again and the flag has to
    // hold the event back.
    quiz.ParseSeries(4);  // a parse again, at a later start
    EXPECT_EQ(diplomaEvents(), 1);
}

// An empty schedule has 0 questions and 0 finished, so nothing is left and the diploma is due at
// once. The entry in the bank changes nothing, because the schedule sets the length.
TEST(Diploma, EmptyScheduleShowsTheDiplomaAtEveryStart) {
    QuizTestGame quiz;
    quiz.Parse(R"({"schedule": [], "QA_JSON": {"1": {}}})");
    QuestionsController::StartNewQuestion(false);
    QuestionsController::StartNewQuestion(true);
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"CertificateScreen", "CertificateScreen"}));
}

// Where a start stops, in its order.
struct StartCase {
    const char* name;
    engine::NetworkReachability network;
    bool permission3G;
    // Stored as correct answers, so it is also the index of the question about to start.
    int32_t finished;
    bool picturesOfCurrentMissing;
    std::vector<std::string> expected;
};

class StartNewQuestion : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartNewQuestion, StopsOrShowsTheQuestion) {
    const StartCase& c = GetParam();
    QuizTestGame quiz;
    quiz.ParseSeries(30);
    // One picture elsewhere in the series is still missing, so a download would resume.
    quiz.store().SetInt("trueFalse_JSON_ID_29_questionImageState", 1);
    // State 1 marks a picture as missing, here the one of the question about to start. It is
    // written after the parse, so the start has to consult the store to notice it.
    if (c.picturesOfCurrentMissing)
        quiz.store().SetInt("trueFalse_JSON_ID_" + std::to_string(c.finished) + "_questionImageState", 1);
    if (c.permission3G) quiz.store().SetInt("USER_PERMISSION_3G_GRANTED", 1);
    quiz.game.device().reachability = c.network;
    quiz.SetFinished(c.finished);

    // No refresh is called after SetFinished: the start works out the position from the stored
    // counters itself.
    QuestionsController::StartNewQuestion(true);
    EXPECT_EQ(quiz.shown, c.expected);
    ASSERT_NE(QuestionsController::currentQuestion, nullptr);
    // Holds for the cases that end in a dialog too: the current question is set even when its
    // screen is not shown.
    EXPECT_EQ(QuestionsController::currentQuestion->question_ID,
              "trueFalse_JSON_ID_" + std::to_string(c.finished));
}

using enum engine::NetworkReachability;
// On mobile data without permission, position 15 asks while 14 and 16 play on. Offline at 15 also
// plays, since the picture needed there is on the device. PictureMissing stops even on Wi-Fi,
// because it is the current question's own picture that is absent. In the expected text, 2 is the
// screen mode for true/false questions and "animated" comes from the true passed to the start.
INSTANTIATE_TEST_SUITE_P(
    Stops, StartNewQuestion,
    ::testing::Values(
        StartCase{"Wifi", ReachableViaLocalAreaNetwork, false, 15, false, {"QuestionScreen 2 animated"}},
        StartCase{"PictureMissing", ReachableViaLocalAreaNetwork, false, 3, true, {"NoInternetConnection"}},
        StartCase{"MobileDataAt15AsksPermission",
                  ReachableViaCarrierDataNetwork,
                  false,
                  15,
                  false,
                  {"Permission3G"}},
        StartCase{"MobileDataAt14Plays",
                  ReachableViaCarrierDataNetwork,
                  false,
                  14,
                  false,
                  {"QuestionScreen 2 animated"}},
        StartCase{"MobileDataAt16Plays",
                  ReachableViaCarrierDataNetwork,
                  false,
                  16,
                  false,
                  {"QuestionScreen 2 animated"}},
        StartCase{"MobileDataWithPermission",
                  ReachableViaCarrierDataNetwork,
                  true,
                  15,
                  false,
                  {"QuestionScreen 2 animated"}},
        StartCase{"Offline", NotReachable, false, 15, false, {"QuestionScreen 2 animated"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Same network and position as the case that asks for permission, but with no picture left to
// fetch there is nothing to ask for. Passing false drops "animated" from the text.
TEST(StartNewQuestionStops, AllPicturesPresentNeverAsksForMobileData) {
    QuizTestGame quiz;
    quiz.ParseSeries(30);
    quiz.game.device().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    quiz.SetFinished(15);
    QuestionsController::StartNewQuestion(false);
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"QuestionScreen 2"}));
}

TEST(StartNewQuestionStops, EntryMissingFromTheBankGoesBackToTheMainMenu) {
    QuizTestGame quiz;
    quiz.store().SetInt("trueFalse_JSON_ID_1_questionImageState", 0);
    // The middle entry names a question the bank does not have, and the outer two are the same
    // question. All three count towards the length, so one finished question leads straight to the
    // unknown entry.
    quiz.Parse(R"({"schedule": ["trueFalse_JSON_ID_1", "QA_JSON_ID_9", "trueFalse_JSON_ID_1"],
                   "trueFalse_JSON": {"1": {"answers": [{"answer": "true"}]}}})");
    EXPECT_EQ(QuestionsController::TotalNumOfQuestions, 3);
    quiz.SetFinished(1);
    QuestionsController::StartNewQuestion(true);
    // A second start ends the same way, since the failed one did not move the position.
    QuestionsController::StartNewQuestion(true);
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"MainScreen", "MainScreen"}));
    EXPECT_EQ(QuestionsController::currentQuestion, nullptr);
}

TEST(StartNewQuestionStops, SetsTheCurrentAndNextQuestionAndShowsTheKindsScreen) {
    QuizTestGame quiz;
    // Marks the four pictures as present; a missing one would end the start in a dialog instead of
    // the question's screen.
    for (const char* id :
         {"guessThePicture_JSON_ID_1", "withoutPicture_JSON_ID_1", "QA_JSON_ID_1", "trueFalse_JSON_ID_1"})
        quiz.store().SetInt(std::string(id) + "_questionImageState", 0);
    quiz.Parse(
        R"({"schedule": ["guessThePicture_JSON_ID_1", "withoutPicture_JSON_ID_1", "QA_JSON_ID_1", "trueFalse_JSON_ID_1"],
        "guessThePicture_JSON": {"1": {}}, "withoutPicture_JSON": {"1": {}}, "QA_JSON": {"1": {}}, "trueFalse_JSON": {"1": {}}})");
    // Screen mode and type in schedule order. The mode has to be listed by hand because it does
    // not follow that order: QA_JSON uses 3 and trueFalse_JSON uses 2.
    const std::vector<std::pair<int32_t, QuestionType>> expected = {{0, QuestionType::guessThePicture_JSON},
                                                                    {1, QuestionType::withoutPicture_JSON},
                                                                    {3, QuestionType::QA_JSON},
                                                                    {2, QuestionType::trueFalse_JSON}};
    for (int32_t finished = 0; finished < 4; ++finished) {
        quiz.shown.clear();
        quiz.SetFinished(finished);
        // Gives the question a played state beforehand, so that finding it unanswered after the
        // start proves the start reset it.
        QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule[finished])
            .question->Question_State(QuestionState::QuestionSkiped);
        QuestionsController::StartNewQuestion(false);
        EXPECT_EQ(quiz.shown,
                  (std::vector<std::string>{"QuestionScreen " + std::to_string(expected[finished].first)}));
        EXPECT_EQ(QuestionsController::currentQuestionType, expected[finished].second);
        EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered)
            << "the current question starts unanswered";
        if (finished < 3) {
            ASSERT_NE(QuestionsController::nextQuestion, nullptr);
            EXPECT_EQ(QuestionsController::nextQuestion->question_ID,
                      QuestionsController::questionSchedule[finished + 1]);
            EXPECT_EQ(QuestionsController::nextQuestionType, expected[finished + 1].second);
        } else {
            // The last question has no successor, so the pointer must become null rather than keep
            // the one from the previous round.
            EXPECT_EQ(QuestionsController::nextQuestion, nullptr);
        }
    }
}

// Like an empty schedule this leaves no question to play, but a file that cannot be parsed must
// not pass for a completed quiz.
TEST(StartNewQuestionStops, UnreadableFileFindsNoQuestionRatherThanADiploma) {
    QuizTestGame quiz;
    quiz.Parse("not json");
    QuestionsController::StartNewQuestion(true);
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"MainScreen"}));
}

// Reporting the current question records it as correct and starts the following one. With three
// questions the third report finds none left: it shows the certificate and leaves the current
// question in place, which is why the last id appears twice.
TEST(UnrepairableQuestion, CountsAsAnsweredAndPlayMovesOnWithoutStartingItAgain) {
    QuizTestGame quiz;
    quiz.ParseSeries(3);
    QuestionsController::StartNewQuestion(true);
    // Ids are copied into strings, so the list does not depend on what currentQuestion points to
    // later.
    std::vector<std::string> started{std::string(QuestionsController::currentQuestion->question_ID)};
    for (int i = 0; i < 3; ++i) {
        QuestionsController::QuestionUnreaperableError();
        if (QuestionsController::currentQuestion)
            started.emplace_back(QuestionsController::currentQuestion->question_ID);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"trueFalse_JSON_ID_0", "trueFalse_JSON_ID_1",
                                                 "trueFalse_JSON_ID_2", "trueFalse_JSON_ID_2"}))
        << "after the last one the diploma shows and the current question stays";
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"QuestionScreen 2 animated", "QuestionScreen 2",
                                                    "QuestionScreen 2", "CertificateScreen"}));
    EXPECT_EQ(quiz.store().GetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS"), 3);
    // The state kept per question has to agree with the counter, so it is checked for all three.
    for (const char* id : {"trueFalse_JSON_ID_0", "trueFalse_JSON_ID_1", "trueFalse_JSON_ID_2"})
        EXPECT_EQ(quiz.store().GetInt(std::string(id) + "_questionState"), 1) << id;
}

TEST(UnrepairableQuestion, ASecondReportBeforeTheNextStartDoesNotSkipAnother) {
    QuizTestGame quiz;
    quiz.ParseSeries(5);
    QuestionsController::StartNewQuestion(false);
    QuestionsController::QuestionAnswerdIncorrectly();  // its outcome is already recorded
    // The position has moved to 1, but no start has followed, so the current question is still the
    // one just answered. Counting this report as well would take the position to 2 and question 1
    // would never be played.
    QuestionsController::QuestionUnreaperableError();
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 1);
    EXPECT_EQ(quiz.store().GetInt("NUM_OF_CORRECTLY_ANSWERED_QUESTIONS"), 0);
}

// The counters add up to 18 beforehand and are replaced, not added to: the position is 210 and not
// 228. A series of 300 keeps that position inside the schedule.
TEST(JumpToSomeQuestion, ContinuesAtPosition210) {
    QuizTestGame quiz;
    quiz.ParseSeries(300);
    quiz.SetFinished(3, 4, 5, 6);
    QuestionsController::JumpToSomeQuestion();
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 210);
    EXPECT_EQ(QuestionsController::currentQuestion->question_ID, "trueFalse_JSON_ID_210");
    // The default of -1 tells a stored 0 from a missing key, so the skipped counter must really
    // have been written.
    EXPECT_EQ(quiz.store().GetInt("NUM_OF_SKIPED_QUESTIONS", -1), 0);
    EXPECT_EQ(quiz.store().DirtyCount(), 0u);
    EXPECT_EQ(quiz.shown, (std::vector<std::string>{"QuestionScreen 2"}));
}

TEST(DownloadedImages, CountsPackedAndDownloadedPicturesOfTheWholeBank) {
    QuizTestGame quiz;
    quiz.ParseSeries(6, true);
    // 0 twice and 2 once make the three counted pictures; 1 and 7 add nothing.
    const int32_t states[] = {0, 1, 2, 0, 1, 7};
    for (int i = 0; i < 6; ++i)
        quiz.store().SetInt("trueFalse_JSON_ID_" + std::to_string(i) + "_questionImageState", states[i]);
    // The schedule is empty, so the count has to come from the bank. The QA_JSON entry has no
    // stored picture state and is not counted.
    quiz.Parse(R"({"schedule": [], "trueFalse_JSON": {"0": {}, "1": {}, "2": {}, "3": {}, "4": {}, "5": {}},
                   "QA_JSON": {"0": {}}})");
    EXPECT_EQ(QuestionsController::ReturnTotalNumberOfDownloadedImages(), 3);
}

class Answers : public ::testing::Test {
protected:
    QuizTestGame quiz;
    // The entries differ on purpose: two answers marked correct, none marked correct, a bare
    // string with stray spaces, both true/false values, and "yes" as text in place of a boolean.
    void SetUp() override {
        quiz.Parse(R"({"schedule": ["guessThePicture_JSON_ID_1", "withoutPicture_JSON_ID_1", "QA_JSON_ID_1",
                                   "trueFalse_JSON_ID_1", "trueFalse_JSON_ID_2", "withoutPicture_JSON_ID_2"],
            "guessThePicture_JSON": {"1": {"answers": [{"answer": "A", "correct": false}, {"answer": "B", "correct": true},
                                                       {"answer": "C", "correct": true}]}},
            "withoutPicture_JSON": {"1": {"answers": [{"answer": "X", "correct": false}]},
                                    "2": {"answers": [{"answer": "Y", "correct": "yes"}]}},
            "QA_JSON": {"1": {"answers": [" MONT  BLANC "]}},
            "trueFalse_JSON": {"1": {"answers": [{"answer": "true"}]}, "2": {"answers": [{"answer": "false"}]}}})");
    }
    // Sets the position without touching the counters. An index past the schedule is allowed and
    // leaves no answer to return.
    static void MakeCurrent(int32_t index) {
        QuestionsController::currentQuestionIndex = index;
        QuestionsController::SetNextQuestionAsCurrentQuestion();
    }
};

TEST_F(Answers, CorrectAnswerOfTheCurrentQuestionByKind) {
    const std::string yes = XmlParserController::ReturnLocalizedText(14, true);
    const std::string no = XmlParserController::ReturnLocalizedText(15, true);
    // These two checks keep the comparison below meaningful: with empty or equal texts, a mixed-up
    // true and false would go unnoticed.
    ASSERT_FALSE(yes.empty());
    ASSERT_NE(yes, no);
    // By schedule index: the first of two correct answers wins, no correct answer gives an empty
    // text, runs of spaces shrink to one and the ends are trimmed, true and false become localized
    // words, and "yes" counts as correct.
    const std::string expected[] = {"B", "", "MONT BLANC", yes, no, "Y"};
    for (int32_t index = 0; index < 6; ++index) {
        MakeCurrent(index);
        EXPECT_EQ(QuestionsController::ReturnCurrentQuestionCorrectAnswer(), expected[index]) << index;
    }
    MakeCurrent(6);
    EXPECT_EQ(QuestionsController::ReturnCurrentQuestionCorrectAnswer(), "");
}

TEST_F(Answers, NotificationTellsTheNextAnswerOnceTheCurrentOneIsPlayed) {
    QuestionsController::currentQuestionIndex = 0;
    EXPECT_EQ(QuestionsController::ReturnAnswerForNotif(), "B");
    // Once question 0 has been played, the lookup moves to question 1, whose single answer is
    // wrong, so the text is empty rather than taken from a later question.
    QuestionsController::questionsDictionary.at("guessThePicture_JSON_ID_1")
        .question->Question_State(QuestionState::QuestionTimedOut);
    EXPECT_EQ(QuestionsController::ReturnAnswerForNotif(), "") << "the next question has no correct answer";
    QuestionsController::currentQuestionIndex = 2;
    EXPECT_EQ(QuestionsController::ReturnAnswerForNotif(), "MONT BLANC");
    QuestionsController::questionsDictionary.at("QA_JSON_ID_1")
        .question->Question_State(QuestionState::QuestionAnswerd);
    // The next question is marked as played too, yet its answer is still returned: the lookup does
    // not walk on to index 4.
    QuestionsController::questionsDictionary.at("trueFalse_JSON_ID_1")
        .question->Question_State(QuestionState::QuestionAnswerd);
    EXPECT_EQ(QuestionsController::ReturnAnswerForNotif(), XmlParserController::ReturnLocalizedText(14, true))
        << "only one step ahead, whatever the next question's state";
    // 6 is one past the last index and -1 lies before the first; both give an empty text instead
    // of reading outside the schedule.
    EXPECT_EQ(QuestionsController::FindAnswerForNotif(6, true), "");
    EXPECT_EQ(QuestionsController::FindAnswerForNotif(-1, true), "");
}

// correct is part of finished, and text is the number of the localized text expected for that
// share.
struct StatusCase {
    int32_t finished, correct, text;
};

class PlayerStatus : public ::testing::TestWithParam<StatusCase> {};

// The share is taken of the finished questions, not of the series: 10 correct out of 10 finished
// reaches the top band although the series has 20.
TEST_P(PlayerStatus, BandOfTheShareAnsweredCorrectly) {
    const StatusCase& c = GetParam();
    QuizTestGame quiz;
    quiz.ParseSeries(20);
    quiz.SetFinished(c.correct, c.finished - c.correct);
    QuestionsController::refreshStatisticsValues();
    EXPECT_EQ(QuestionsController::ReturnPlayerStatus(),
              XmlParserController::ReturnLocalizedText(c.text, true));
}

// 3 of 10 is still the lowest band and 4 of 10 the middle one; 7 of 10 stays there and 8 of 10 is
// the top. 2 of 5 and 4 of 5 land like 4 and 8 of 10, so the ratio decides. With nothing finished
// the lowest band applies, without a division by zero.
INSTANTIATE_TEST_SUITE_P(Bands, PlayerStatus,
                         ::testing::Values(StatusCase{0, 0, 6}, StatusCase{10, 0, 6}, StatusCase{10, 3, 6},
                                           StatusCase{10, 4, 7}, StatusCase{10, 7, 7}, StatusCase{10, 8, 8},
                                           StatusCase{10, 10, 8}, StatusCase{5, 2, 7}, StatusCase{5, 4, 8}));

// Supports the band cases: if neighbouring texts were equal, those would pass with the wrong band.
TEST(PlayerStatusTexts, TheThreeBandsDiffer) {
    QuizTestGame quiz;
    EXPECT_NE(XmlParserController::ReturnLocalizedText(6, true),
              XmlParserController::ReturnLocalizedText(7, true));
    EXPECT_NE(XmlParserController::ReturnLocalizedText(7, true),
              XmlParserController::ReturnLocalizedText(8, true));
}

// Three elements have 6 orders, so 6000 rounds should give about 1000 of each. The standard
// deviation is near 29, which makes the allowed 150 about five deviations: a fair shuffle hardly
// ever fails, while a clearly lopsided one does.
TEST(RandomizeList, ShufflesInPlaceWithEveryOrderEquallyLikely) {
    QuizTestGame quiz;
    std::map<std::vector<int>, int> seen;
    constexpr int rounds = 6000;
    for (int i = 0; i < rounds; ++i) {
        // Refilled in each round so that every shuffle starts from the same order; shuffling on
        // from the last result could hide a bias.
        std::vector<int> list{1, 2, 3};
        QuestionsController::randomizeList(list);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, rounds / 6 - 150) << order[0] << order[1] << order[2];
        EXPECT_LT(count, rounds / 6 + 150) << order[0] << order[1] << order[2];
    }

    // Lists with nothing to swap must come through unharmed.
    std::vector<std::string> none, one{"a"};
    QuestionsController::randomizeList(none);
    QuestionsController::randomizeList(one);
    EXPECT_EQ(one, std::vector<std::string>{"a"});
}

}  // namespace
