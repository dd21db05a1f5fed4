/*
 * Works the help bar under a true-or-false question: the hint button with its looks, the skip
 * button and the one for asking a friend. The hint button's look follows two inputs, the number of
 * hints left and whether a video can be offered, and a small table covers the looks they lead to.
 * The other tests click a button and check what it costs, what it plays and whether the question
 * goes on. Tests that need certain amounts set them before the scene is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "shell/DialogsController.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using quiz_screens::QuizScreensScene;

const std::string kBar = "Canvas/QuestionScreens/QuestionTrueFalse/Input/HelpBar";

class HelpBar : public QuizScreensScene {
public:
    void SetUpTrueFalse() {
        AddTrueFalseQuestion("1", true);
        AddTrueFalseQuestion("2", false);
        Build();
        StartQuestion();
    }
};

// The two inputs, hints and video, followed by the parts of the button that must show.
struct HintLookCase {
    const char* name;
    int hints;
    bool video;
    bool disabledShown;
    bool faceShown;
    // The count and the video icon share one badge, and at most one of them shows.
    bool countShown;
    bool videoIconShown;
};

class HintLooks : public HelpBar, public ::testing::WithParamInterface<HintLookCase> {};

// Hints left win over the video: with 3 hints and a video ready the badge shows the count. With
// neither, the disabled look replaces the face.
TEST_P(HintLooks, FollowTheHintsLeftAndTheVideoOffer) {
    const HintLookCase& c = GetParam();
    SetHints(c.hints);
    videoReady = c.video;
    SetUpTrueFalse();
    EXPECT_EQ(Shown(kBar + "/HintBtn/HintDisabled"), c.disabledShown);
    EXPECT_EQ(Shown(kBar + "/HintBtn/HintBckg"), c.faceShown);
    EXPECT_EQ(Shown(kBar + "/HintBtn/HintBckg/Badge/NumOfLeftHints"), c.countShown);
    EXPECT_EQ(Shown(kBar + "/HintBtn/HintBckg/Badge/HintIcon"), c.videoIconShown);
    // The number is compared only where it shows; in the other cases the label's text does not
    // matter.
    if (c.countShown) {
        EXPECT_EQ(TextOf(kBar + "/HintBtn/HintBckg/Badge/NumOfLeftHints"), std::to_string(c.hints));
    }
}

INSTANTIATE_TEST_SUITE_P(
    HelpBar, HintLooks,
    ::testing::Values(HintLookCase{"HintsLeft", 3, true, false, true, true, false},
                      HintLookCase{"NoHintsButAVideo", 0, true, false, true, false, true},
                      HintLookCase{"NoHintsNoVideo", 0, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpBar, RefreshesOnTheHintNoticeAtOnceAndOtherwiseEverySecond) {
    SetHints(1);
    SetUpTrueFalse();
    // 1 hint and 2 more make 3, and the label is read with no frame in between, so the notice
    // itself must refresh it.
    Hint_Life_Skip_Controller::ChangeNumberOfHints(2);
    EXPECT_EQ(TextOf(kBar + "/HintBtn/HintBckg/Badge/NumOfLeftHints"), "3");

    videoReady = true;
    SetHints(0);  // stored without a notice
    game.Frame();
    // One frame later the old count is still there, because the stored change gave no notice and
    // the second is not up.
    EXPECT_TRUE(Shown(kBar + "/HintBtn/HintBckg/Badge/NumOfLeftHints"));
    // Slightly over one second, enough for one timed refresh.
    Advance(1.05);
    EXPECT_TRUE(Shown(kBar + "/HintBtn/HintBckg/Badge/HintIcon")) << "the video offer became the next hint";
    videoReady = false;
    Advance(1.05);
    EXPECT_TRUE(Shown(kBar + "/HintBtn/HintDisabled"));
    // The disabled look can still be clicked, but it only answers with the locked sound.
    Click(kBar + "/HintBtn/HintDisabled");
    EXPECT_EQ(LastEffect(), "LOCKED_BUTTON_CLICK");
}

TEST_F(HelpBar, WithoutHintsTheHintButtonOffersAVideoAndTakesNothing) {
    SetHints(0);
    videoReady = true;
    SetUpTrueFalse();
    Click(kBar + "/HintBtn");
    EXPECT_TRUE(DialogShown(static_cast<int>(DialogsController::DialogMode::WatchVideoAdDialog)));
    // The count stays at 0 and does not drop below it.
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 0);
}

TEST_F(HelpBar, AHintOnATrueFalseQuestionTakesAHintAndPlaysItsSoundWithoutChangingTheScreen) {
    SetHints(4);
    SetUpTrueFalse();
    Click(kBar + "/HintBtn");
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 3);
    EXPECT_EQ(LastEffect(), "HINT_GAIN");
    // Both answers must stay clickable, since ruling out one of two would give the answer away.
    for (const char* side : {"True", "False"})
        EXPECT_TRUE(game.Find("Canvas/QuestionScreens/QuestionTrueFalse/Input/Answers/" + std::string(side))
                        ->GetComponent<engine::Button>()
                        ->interactable());
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionUnanswered);
}

TEST_F(HelpBar, SkippingWithTheLastLifeEndsTheQuestionAtZeroLives) {
    // Set before the scene is built, so the question opens with a single life left.
    SetLives(1);
    SetUpTrueFalse();
    Click(kBar + "/SkipBtn");
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(QuestionsController::currentQuestion->Question_State(), QuestionState::QuestionSkiped);
    EXPECT_EQ(feedback.size(), 1u) << "the feedback goes on";
    // The life's sound is the last one played, after any sound of the click.
    EXPECT_EQ(LastEffect(), "LIFE_LOST");
}

TEST_F(HelpBar, AskingAFriendIsAlwaysOfferedAndCostsNothing) {
    SetUpTrueFalse();
    ASSERT_TRUE(Shown(kBar + "/AskFriendBtn"));
    Click(kBar + "/AskFriendBtn");
    EXPECT_EQ(LastEffect(), "HELP_CLICKED");
    // The test sets neither lives nor hints, so 10 of each are the scene's starting amounts,
    // unchanged by the click.
    EXPECT_EQ(Lives(), 10);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), 10);
}

}  // namespace
