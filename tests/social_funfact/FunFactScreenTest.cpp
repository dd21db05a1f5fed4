/*
 * Checks the fun fact screen that follows a finished question: its contents for each outcome, the
 * choice of layout, the review request, the ways on from it and the picture it shares. The fixture
 * brings a started game to its first question; a test then ends that question with Finish, opens
 * the screen with Show and looks at the scene, the static controllers or the calls the host
 * received. The order matters, because the screen takes its title and subtitle from the state of
 * the current question when it is shown. Time moves only through Frame and Advance, so animations
 * are stepped past by fixed amounts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/UserInputBlockerController.h"
#include "scenes/Theme.h"
#include "shell/DialogsController.h"
#include "social/CertificateScreenController.h"
#include "social/FunFactCardForScreenshot.h"
#include "social/FunFactScreenChildController.h"
#include "social/FunFactScreenController.h"
#include "social/FunFactSubtitleWraperController.h"
#include "social/TakeFunFactScreenShot.h"
#include "support/FailingDataFiles.h"
#include "support/PlayedGame.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

constexpr const char* withImage = "Overlays/FunFact/from_question_with_image";
constexpr const char* noImage = "Overlays/FunFact/from_question_no_image";
constexpr double entryDone = 0.6;  // the entry animation has played
// Seconds to advance after Continue, by which time the exit has ended and the next question has
// been started.
constexpr double exitDone = 0.5;

// A started game at its first question, which is a picture question; the second is not.
class FunFact : public ::testing::Test {
protected:
    // The options come in through the constructor because the game is a member and is built before
    // SetUp runs; a screen size set later would come too late.
    explicit FunFact(PlayedGame::Options options = {}) : played(std::move(options)) {}

    void SetUp() override {
        played.Start();
        played.ReachMainMenu();
        QuestionsController::StartNewQuestion(false);
        played.game.Frame();
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the current question without a check.
        ASSERT_NE(QuestionsController::currentQuestion, nullptr);
    }

    // Ends the current question as the answer path does: its state, then its outcome.
    static void Finish(QuestionState state, void (*record)()) {
        QuestionsController::currentQuestion->Question_State(state);
        record();
    }
    static void FinishCorrectly() {
        Finish(QuestionState::QuestionAnswerd, &QuestionsController::QuestionAnswerdCorrectly);
    }
    static void FinishSkipped() {
        Finish(QuestionState::QuestionSkiped, &QuestionsController::QuestionSkiped);
    }

    // Leaves the card at rest with its entry played. A test that looks at the flight itself
    // activates the screen directly and steps one frame.
    void Show() {
        FunFactScreenController::funFactScreenController->ActivateScreen(true);
        played.game.Advance(entryDone);
    }
    // Closes the screen without going through Continue: no lives are checked, no exit is played
    // and the current question stays the same, so Show can open the screen again for it.
    void Hide() {
        FunFactScreenController::funFactScreenController->ActivateScreen(false);
        played.game.Frame();
    }
    // Goes on without the Continue button, so the result depends on neither the lives nor the exit
    // animation.
    void NextQuestion() {
        Hide();
        QuestionsController::StartNewQuestion(false);
        played.game.Frame();
    }

    // The static pointer follows the layout in use, so call this after Show and do not keep the
    // reference across NextQuestion: a picture question and a text question have different child
    // controllers.
    static FunFactScreenChildController& Shown() {
        return *FunFactScreenChildController::funFactScreenChildController;
    }
    static FunFactSubtitleWraperController& Subtitle() { return *Shown().funFactSubtitleWraperController; }
    // Tells whether Continue was accepted: the flag is set when the exit begins and stays off when
    // a dialog or the certificate opens instead.
    static bool Switcher() { return Shown().animator->GetBool("funFactSwitcher"); }

    // The scene's input blocker, or one put in place while the question area's is not built.
    UserInputBlockerController& Blocker() {
        // Relies on the component entering itself in the static pointer when it is added, since
        // the return below dereferences that pointer.
        if (!UserInputBlockerController::userInputBlockerController)
            played.game.Find("Overlays")->AddChild("TestBlocker").AddComponent<UserInputBlockerController>();
        return *UserInputBlockerController::userInputBlockerController;
    }

    // Builds a scene path inside the card. For example, noImage with "ContinueBtn" gives
    // "Overlays/FunFact/from_question_no_image/funFactParrent/ContinueBtn". The spelling of the
    // middle part has to match the scene's object name.
    static std::string path(const char* child, const char* rest) {
        return std::string(child) + "/funFactParrent/" + rest;
    }
    static std::string card(const char* child) { return std::string(child) + "/funFactParrent"; }
    // The dim lies beside the card and not inside it, so the two are checked separately when the
    // card flies in and out.
    static std::string dim(const char* child) { return std::string(child) + "/dimBackground"; }

    PlayedGame played;
};

// ---- contents by outcome ----

struct OutcomeCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters, digits or underscores.
    const char* name;
    QuestionState state;
    // Has to record the same outcome as the state above, since Finish applies both to one
    // question.
    void (*record)();
    const char* title;
    engine::Color band;
};

class FunFactAfter : public FunFact, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(FunFactAfter, ShowsTheOutcomesTitleOnItsBandAndTheSubtitle) {
    const OutcomeCase& c = GetParam();
    Finish(c.state, c.record);
    Show();

    EXPECT_EQ(played.game.TextOf(path(withImage, "TitleBackground/TitleText")), c.title);
    EXPECT_EQ(Shown().TitleBackground->color, c.band);
    const bool correct = c.state == QuestionState::QuestionAnswerd;
    // The label introduces the right answer after a miss. After a right answer it is hidden and
    // the line below it carries the praise instead.
    EXPECT_EQ(Subtitle().correctAnswerLabel->object().activeInHierarchy(), !correct);
    const std::string answer = QuestionsController::ReturnCurrentQuestionCorrectAnswer();
    // Without this, an empty answer and an empty label would compare equal and the check below
    // would pass on nothing.
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(Subtitle().BravoCorrectAnswerLabel->text,
              correct ? "Bravo, that is the right answer!" : answer);
    if (!correct) {
        EXPECT_EQ(Subtitle().correctAnswerLabel->text, "The correct answer is:");
    }
}

// The three misses share one band colour, so the title is what tells them apart. The record
// function differs in each row as well, so every way of ending a question is run once.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FunFactAfter,
    ::testing::Values(OutcomeCase{"Correct", QuestionState::QuestionAnswerd,
                                  &QuestionsController::QuestionAnswerdCorrectly, "CORRECT!", Theme::correct},
                      OutcomeCase{"Wrong", QuestionState::QuestionAnswerdIncorectly,
                                  &QuestionsController::QuestionAnswerdIncorrectly, "WRONG ANSWER",
                                  Theme::wrong},
                      OutcomeCase{"Skipped", QuestionState::QuestionSkiped,
                                  &QuestionsController::QuestionSkiped, "SKIPPED", Theme::wrong},
                      OutcomeCase{"TimedOut", QuestionState::QuestionTimedOut,
                                  &QuestionsController::QuestionTimedOut, "TIME'S UP", Theme::wrong}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FunFact, ShowsTheQuestionsFunFactAndPicture) {
    FinishSkipped();
    Show();
    const QuestionModel& question = *QuestionsController::currentQuestion;
    ASSERT_FALSE(question.question_FunFactText.empty());
    EXPECT_EQ(played.game.TextOf(path(withImage, "FunFactText")), question.question_FunFactText);
    ASSERT_NE(Shown().questionImage->picture, nullptr);
    EXPECT_EQ(Shown().questionImage->picture->width, QuestionModel::maxQuestionImageSize);
}

TEST_F(FunFact, AnUnansweredQuestionLeavesTitleAndBandAsTheyWere) {
    // The first showing puts a known title and colour in place. The second, with a state that has
    // no title of its own, must leave them alone.
    FinishCorrectly();
    Show();
    Hide();
    QuestionsController::currentQuestion->Question_State(QuestionState::QuestionUnanswered);
    Show();
    EXPECT_EQ(Shown().TitleText->text, "CORRECT!");
    EXPECT_EQ(Shown().TitleBackground->color, Theme::correct);
}

TEST_F(FunFact, APictureMissingFromTheDeviceLeavesAnEmptyFrameNotTheOneShownBefore) {
    FinishSkipped();
    Show();
    const engine::PictureHandle before = Shown().questionImage->picture;
    // Makes sure there is a picture that could be left behind; otherwise the null check at the end
    // would prove nothing.
    ASSERT_NE(before, nullptr);
    Hide();
    // Marked as downloaded, but the cache holds no file for it.
    QuestionsController::currentQuestion->Question_ImageState(QuestionImageState::QuestionImageDownloaded);
    Show();
    EXPECT_EQ(Shown().questionImage->picture, nullptr);
}

TEST_F(FunFact, APictureQuestionUsesTheLargePictureLayoutAndOthersTheSmallOne) {
    ASSERT_EQ(QuestionsController::currentQuestionType, QuestionType::guessThePicture_JSON);
    FinishSkipped();
    Show();
    EXPECT_TRUE(played.game.Shown(withImage));
    EXPECT_FALSE(played.game.Shown(noImage));

    NextQuestion();
    // Depends on the order of the bank: the first question is a picture question and the second is
    // not. If that order changes, this assertion stops the test before the layout checks mislead.
    ASSERT_NE(QuestionsController::currentQuestionType, QuestionType::guessThePicture_JSON);
    FinishSkipped();
    Show();
    EXPECT_FALSE(played.game.Shown(withImage));
    EXPECT_TRUE(played.game.Shown(noImage));
    // The static pointer has to move along with the layout, because the tests reach title, picture
    // and subtitle through it.
    EXPECT_EQ(FunFactScreenChildController::funFactScreenChildController,
              FunFactScreenController::funFactScreenController->from_question_no_image);
    EXPECT_EQ(played.game.TextOf(path(noImage, "TitleBackground/TitleText")), "SKIPPED");
}

TEST_F(FunFact, TheCardFliesInOverTheDimAndTheEntryEndSwitchesTheBlockerOff) {
    // Switched on by hand, so the test can tell that the end of the entry switches it off and not
    // that it was never on.
    Blocker().ActivateUserBlocker(true);
    FinishCorrectly();
    FunFactScreenController::funFactScreenController->ActivateScreen(true);
    played.game.Frame();
    EXPECT_TRUE(played.game.Shown(card(withImage)));
    EXPECT_TRUE(played.game.Shown(dim(withImage)));
    EXPECT_TRUE(Blocker().shown()) << "on while the card flies in";
    played.game.Advance(entryDone);
    EXPECT_FALSE(Blocker().shown());
    // The card comes to rest at the origin of its anchor, whatever point it flew in from.
    EXPECT_EQ(played.game.Find(card(withImage))->rect().anchoredPosition, (engine::Vec2{0, 0}));
}

// ---- the review request ----

struct ReviewCase {
    // The stored count before the test's own question. That question adds one, so 9 here means the
    // screen is shown at ten.
    int answeredBefore;
    bool asked;
};

class FunFactReview : public FunFact, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(FunFactReview, IsAskedForOnlyAtTheTenthAnsweredQuestion) {
    // Stored before the question is finished, because finishing it raises the count; a skipped
    // question counts as answered too. The host's calls are cleared after that, so what is counted
    // comes from showing the screen.
    played.game.engine().store().SetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS,
                                        GetParam().answeredBefore);
    FinishSkipped();
    played.host.ClearCalls();
    Show();
    const auto calls = played.host.CallsTo("AskUserForReview");
    ASSERT_EQ(calls.size(), GetParam().asked ? 1u : 0u);
    if (GetParam().asked) {
        EXPECT_EQ(calls[0].args, (engine::HostArgs{std::string("arg")}));
    }
}

// 8 and 10 are the neighbours of the one case that asks, which shows that the request is tied to
// exactly ten and not to ten or more. The names give the count after the question: 9 becomes
// "After10".
INSTANTIATE_TEST_SUITE_P(AnsweredCounts, FunFactReview,
                         ::testing::Values(ReviewCase{0, false}, ReviewCase{8, false}, ReviewCase{9, true},
                                           ReviewCase{10, false}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.answeredBefore + 1);
                         });

TEST_F(FunFact, TheReviewIsAskedForEachTimeTheScreenShowsAtTen) {
    played.game.engine().store().SetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS, 9);
    // Finishing brings the count from 9 to 10. Hiding and showing again finishes no question, so
    // the count is still ten the second time and the request is made again.
    FinishCorrectly();
    played.host.ClearCalls();
    Show();
    Hide();
    Show();
    EXPECT_EQ(played.host.CallsTo("AskUserForReview").size(), 2u);
}

// ---- continuing ----

TEST_F(FunFact, ContinueWithLivesPlaysTheExitAndItsEndStartsTheNextQuestionOnce) {
    FinishCorrectly();
    Show();
    // Fetched before the click, because Blocker() may have to create the blocker, and it must
    // exist by the time Continue switches it on.
    UserInputBlockerController& blocker = Blocker();
    // Kept for its address: the current question is compared with it to see whether the game has
    // moved on.
    const QuestionModel* finished = QuestionsController::currentQuestion;
    played.game.Click(path(withImage, "ContinueBtn"));
    EXPECT_TRUE(Switcher());
    EXPECT_TRUE(blocker.shown()) << "the exit runs behind the blocker";
    EXPECT_EQ(QuestionsController::currentQuestion, finished) << "not before the exit has played";

    played.game.Advance(exitDone);
    QuestionModel* next = QuestionsController::currentQuestion;
    ASSERT_NE(next, finished);
    EXPECT_FALSE(played.game.Shown(card(withImage))) << "the card has flown out";
    EXPECT_FALSE(played.game.Shown(dim(withImage)));

    // A second start would rewind the question to unanswered.
    next->Question_State(QuestionState::QuestionAnswerd);
    // Twice as long as the exit needs, which leaves room for a late second start to show itself.
    played.game.Advance(1);
    EXPECT_EQ(QuestionsController::currentQuestion, next);
    EXPECT_EQ(next->Question_State(), QuestionState::QuestionAnswerd);
}

TEST_F(FunFact, TheCloseButtonContinuesLikeContinue) {
    FinishSkipped();
    Show();
    played.game.Click(path(withImage, "TitleBackground/CloseBtn"));
    // The flag is enough here; the test before this one follows the way from there to the next
    // question.
    EXPECT_TRUE(Switcher());
}

TEST_F(FunFact, ContinueWithNoLivesOpensTheOutOfLivesDialogInstead) {
    FinishSkipped();
    Show();
    // Takes a change and not a new total, so subtracting the present number leaves zero: with 5
    // lives the argument is -5.
    Hint_Life_Skip_Controller::ChangeNumberOfLives(-Hint_Life_Skip_Controller::ReturnNumberOfLives());
    const QuestionModel* finished = QuestionsController::currentQuestion;
    played.game.Click(path(withImage, "ContinueBtn"));
    EXPECT_TRUE(DialogsController::dialogsController->IsShown(
        DialogsController::DialogMode::AndroidHintTestNotEnoughLives));
    EXPECT_FALSE(Switcher());
    // Waits as long as an exit would take, so a next question started by mistake would be seen.
    played.game.Advance(exitDone);
    EXPECT_EQ(QuestionsController::currentQuestion, finished);
    EXPECT_TRUE(played.game.Shown(withImage));
}

TEST_F(FunFact, ContinueAfterTheLastQuestionOpensTheCertificateEvenWithNoLives) {
    FinishCorrectly();
    Show();
    engine::Store& store = played.game.engine().store();
    // The series is completed while the screen is already open, so Continue has to go by the state
    // at the moment of the click. The lives are taken away as well, to show that the certificate
    // comes before the check for lives.
    store.SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS,
                 QuestionsController::TotalNumOfQuestions);
    store.Save();
    QuestionsController::refreshStatisticsValues();
    ASSERT_EQ(QuestionsController::currentDiplomaState, QuestionsController::DiplomaState::Achieved);
    Hint_Life_Skip_Controller::ChangeNumberOfLives(-Hint_Life_Skip_Controller::ReturnNumberOfLives());

    played.game.Click(path(withImage, "ContinueBtn"));
    EXPECT_TRUE(CertificateScreenController::certificateScreenController->shown());
    EXPECT_FALSE(DialogsController::dialogsController->IsShown(
        DialogsController::DialogMode::AndroidHintTestNotEnoughLives));
    EXPECT_FALSE(Switcher());
}

// ---- the shared picture ----

std::string ReadAll(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are; a PNG signature holds a line ending and a 0x1A,
    // which text mode can alter on some platforms. A file that cannot be opened gives an empty
    // string, which the callers' checks then catch.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(FunFact, ShareWritesTheCardAsAPngAndHandsItToTheShareSheet) {
    FinishCorrectly();
    Show();
    played.host.ClearCalls();
    played.game.Click(path(withImage, "ShareBtn"));

    const std::filesystem::path file = played.game.engine().persistentDataPath() / "funFact_temp_image.png";
    EXPECT_EQ(TakeFunFactScreenShot::GenerateFunFactTempImagePath(), file.string());
    const std::string bytes = ReadAll(file);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The colour type follows the 8-byte signature, the chunk's length and type (8), width and
    // height (8) and the bit depth (1): 8 + 8 + 8 + 1 = 25. Reading index 25 needs 26 bytes.
    ASSERT_GE(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2) << "the header's colour type: three colour channels, no alpha";
    const engine::PictureHandle picture = engine::Picture::Decode(bytes, "shared fun fact");
    ASSERT_NE(picture, nullptr);
    // The height is at its limit of 1080 and the width keeps the card's shape: 1080 * 1080 / 1350
    // = 864.
    EXPECT_EQ(picture->height, 1080);
    EXPECT_EQ(picture->width, 864) << "the card's 1080 x 1350 shape";

    const auto calls = played.host.CallsTo("ShareFunFactScreen");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), file.string());
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), "");

    // After a right answer the card still names the answer; the layout is off again.
    const auto& card =
        *TakeFunFactScreenShot::takeFunFactScreenShot->FunFactCard->GetComponent<FunFactCardForScreenshot>();
    EXPECT_EQ(card.correctAnswer->text, QuestionsController::ReturnCurrentQuestionCorrectAnswer());
    EXPECT_EQ(card.funFactText->text, Shown().FunFactText->text);
    EXPECT_EQ(card.questionImage->picture, Shown().questionImage->picture);
    EXPECT_FALSE(TakeFunFactScreenShot::takeFunFactScreenShot->object().activeSelf());
    EXPECT_TRUE(played.game.Shown(withImage)) << "sharing does not leave the screen";
    EXPECT_FALSE(Switcher());
}

TEST_F(FunFact, APictureThatCouldNotBeWrittenIsNotHandedToTheShareSheet) {
    // Written before the failing files are installed, so that a readable file is already at the
    // path when the share fails. A check for the file's existence alone would then hand over the
    // wrong picture.
    ASSERT_TRUE(
        played.game.engine().dataFiles().WriteAtomically("funFact_temp_image.png", "an older picture"));
    FailingDataFiles& files = FailingDataFiles::InstallIn(played.game.engine());
    files.failWrites.insert("funFact_temp_image.png");
    FinishCorrectly();
    Show();
    played.host.ClearCalls();
    played.game.Click(path(withImage, "ShareBtn"));

    // Proves that the click did try to write; without it, a share button that did nothing would
    // pass as well.
    EXPECT_EQ(files.failedWrites, 1);
    EXPECT_TRUE(played.host.CallsTo("ShareFunFactScreen").empty()) << "the host was handed an older picture";
    EXPECT_FALSE(TakeFunFactScreenShot::takeFunFactScreenShot->object().activeSelf());
    EXPECT_TRUE(played.game.Shown(withImage));
}

TEST_F(FunFact, TheSharedPictureShowsTheCardsColours) {
    FinishSkipped();
    Show();
    played.game.Click(path(withImage, "ShareBtn"));
    const engine::PictureHandle picture = engine::Picture::Decode(
        ReadAll(played.game.engine().persistentDataPath() / "funFact_temp_image.png"), "shared fun fact");
    ASSERT_NE(picture, nullptr);
    // The middle of the inner card is white; the top corner is the sky, not black.
    auto pixel = [&](int x, int y) {
        // Four bytes a pixel, rows from the top. In a picture 864 wide, pixel (4, 4) starts at (4
        // * 864 + 4) * 4 = 13840. The cast makes the product a size_t, so it is not worked out in
        // int.
        return &picture->rgba[(static_cast<size_t>(y) * picture->width + x) * 4];
    };
    // In a picture of 864 x 1080 this is the point (432, 810). The sum of the three channels has
    // to be over 600, an average of more than 200, which leaves room for small differences in the
    // white.
    const uint8_t* middle = pixel(picture->width / 2, picture->height * 3 / 4);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 3 * 200);
    const uint8_t* corner = pixel(4, 4);
    EXPECT_GT(corner[2], 150) << "blue sky";
    EXPECT_LT(corner[0], corner[2]);
}

// The picture's height follows the screen's, up to 1080 pixels.
struct ScreenCase {
    const char* name;
    int width;
    int height;
    int pictureWidth;
    int pictureHeight;
};

PlayedGame::Options OnScreen(int width, int height) {
    PlayedGame::Options options;
    options.harness.screenWidth = width;
    options.harness.screenHeight = height;
    return options;
}

class FunFactSharedOn : public FunFact, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // GetParam() can be used this early because googletest sets the parameter before it builds the
    // fixture.
    FunFactSharedOn() : FunFact(OnScreen(GetParam().width, GetParam().height)) {}
};

TEST_P(FunFactSharedOn, APictureNoHigherThan1080) {
    FinishSkipped();
    Show();
    played.game.Click(path(withImage, "ShareBtn"));
    const engine::PictureHandle picture = engine::Picture::Decode(
        ReadAll(played.game.engine().persistentDataPath() / "funFact_temp_image.png"), "shared fun fact");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, GetParam().pictureWidth);
    EXPECT_EQ(picture->height, GetParam().pictureHeight);
}

// All three keep the card's 4:5 shape. For Small and Tiny the height works out to 45/64 of the
// screen's: 1280 gives 900, and 800 gives 562.5, cut to 562. The same share of 2400 would be 1687,
// so Tall is the case that meets the limit of 1080.
INSTANTIATE_TEST_SUITE_P(Screens, FunFactSharedOn,
                         ::testing::Values(ScreenCase{"Tall", 1080, 2400, 864, 1080},
                                           ScreenCase{"Small", 720, 1280, 720, 900},
                                           ScreenCase{"Tiny", 480, 800, 450, 562}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
