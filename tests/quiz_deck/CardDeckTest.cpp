/*
 * Plays the card deck of the quiz through a built scene and checks which cards, texts and dialogs
 * show at each stage. A test fills the question bank, builds the scene and starts a question;
 * answering, ending the feedback and leaving the fun fact then move it on, with game time advanced
 * by hand. Other tests call the deck, a card or BoxColiderSizeFitter directly to check the bonus
 * rule, the movement and the touch area. Quiz state such as the streak and the position is static
 * in QuestionsController, so tests set it there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/QuestionsController.h"
#include "quiz/BoxColiderSizeFitter.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionWithImageController.h"
#include "quiz_deck/DeckScene.h"
#include "scenes/Theme.h"
#include "ui/AccessibilitySettings.h"

namespace quiz_deck {
namespace {

// Places count from the back: 0 is the rearmost card and 2 the one being asked, matching the order
// of the cards as siblings.
constexpr int front = 2;

class CardDeck : public DeckScene {
protected:
    // Id and text both carry the question's place in the series, so a card reading "Text question
    // 2" can be traced to the second question.
    void BuildWithQuestions(int count) {
        for (int i = 1; i <= count; ++i)
            AddTextQuestion(std::to_string(i), "Text question " + std::to_string(i));
        Build();
    }
    // Puts the position at the first question of the last `left` ones.
    void FinishAllBut(int left) {
        // The position follows from the number of finished questions: with 5 in total and 2 left,
        // 3 are stored as correct and the fourth is next. TotalNumOfQuestions must already be
        // counted, so call this after building, and before the StartQuestion that is to use it.
        game.engine().store().SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS,
                                     QuestionsController::TotalNumOfQuestions - left);
        game.engine().store().Save();
    }
    float HeightOf(int place) const { return CardAt(place).object().rect().anchoredPosition.y; }
};

TEST_F(CardDeck, FrontCardShowsTheQuestionAskedAndTheNextCardTheOneAfter) {
    AddTextQuestion("1", "Which planet is the largest?");
    // Both questions can have id "1", since the type becomes part of the full id, as in
    // withoutPicture_JSON_ID_2.
    AddImageQuestion("1", "What animal is this?");
    AddTextQuestion("2", "Third");
    Build();
    StartQuestion();

    ASSERT_TRUE(Shown("Canvas/CardDeck"));
    EXPECT_EQ(ShownFacePath(front), "Canvas/CardDeck/Card2/NoImage");
    EXPECT_EQ(TextOf(ShownFacePath(front) + "/Number"), "QUESTION 1/3");
    EXPECT_EQ(TextOf(ShownFacePath(front) + "/QuestionText"), "Which planet is the largest?");
    // The picture question waits on the next card, its picture not yet revealed.
    EXPECT_EQ(ShownFacePath(1), "Canvas/CardDeck/Card1/WithImage");
    EXPECT_EQ(TextOf(ShownFacePath(1) + "/Number"), "QUESTION 2/3");
    EXPECT_EQ(TextOf(ShownFacePath(1) + "/QuestionText"), "What animal is this?");
    const auto* picture = game.Find(ShownFacePath(1) + "/QuestionImage")->GetComponent<engine::Image>();
    EXPECT_NE(picture->picture, nullptr);
    // The wait shows that the picture stays hidden, and is not just caught before a fade that runs
    // anyway.
    Advance(1);
    EXPECT_EQ(picture->color.a, 0);
}

TEST_F(CardDeck, FrontPictureCardRevealsItsPicture) {
    AddImageQuestion("2", "What animal is this?");
    AddTextQuestion("1", "Next");
    Build();
    StartQuestion();
    const auto* picture =
        game.Find("Canvas/CardDeck/Card2/WithImage/QuestionImage")->GetComponent<engine::Image>();
    ASSERT_TRUE(Shown("Canvas/CardDeck/Card2/WithImage"));
    // Checked right after the start, while the fade is still in its first half; a picture shown at
    // once would fail here.
    EXPECT_LT(picture->color.a, 0.5f);
    Advance(1);
    EXPECT_EQ(picture->color.a, 1);
}

// With fewer questions left than places, the places at the back stay empty.
TEST_F(CardDeck, ShowsOneCardForEachQuestionLeftUpToItsSize) {
    struct Case {
        int left;
        std::vector<bool> shown;  // back to front
    };
    BuildWithQuestions(5);
    // All cases share one scene, so a card hidden by one case must come back in a later one. The
    // picture of the deck depends only on what is left, not on the case before.
    for (const Case& c : std::vector<Case>{{1, {false, false, true}},
                                           {2, {false, true, true}},
                                           {3, {true, true, true}},
                                           {5, {true, true, true}}}) {
        SCOPED_TRACE(c.left);
        FinishAllBut(c.left);
        StartQuestion();
        for (int place = 0; place < 3; ++place)
            EXPECT_EQ(CardAt(place).object().activeSelf(), c.shown[place]) << place;
        // With 2 of 5 left, 3 are finished and the front card reads 6 - 2 = 4, "QUESTION 4/5".
        EXPECT_EQ(TextOf(ShownFacePath(front) + "/Number"), "QUESTION " + std::to_string(6 - c.left) + "/5");
    }
}

TEST_F(CardDeck, AnAnswerShowsTheFeedbackThenTheFunFactThenTheCardsChange) {
    BuildWithQuestions(4);
    StartQuestion();
    // The cards themselves are remembered here, because CardAt looks up by place and gives other
    // cards after the change.
    QuestionInputDataCard* answered = &CardAt(front);
    QuestionInputDataCard* behind = &CardAt(1);
    QuestionInputDataCard* back = &CardAt(0);

    Answer(true);
    EXPECT_TRUE(FeedbackShownOnFront());
    EXPECT_TRUE(Shown(ShownFacePath(front) + "/Feedback/CorrectSmile"));
    EXPECT_FALSE(FunFactShown());

    FinishFeedback();
    EXPECT_TRUE(FunFactShown());
    EXPECT_FALSE(FeedbackShownOnFront());  // hidden 0.3 s after the fun fact opened

    ContinueFromFunFact();
    // ContinueFromFunFact has already let 0.5 s pass. This step stops in the middle of the throw,
    // and the next one runs past its end.
    Advance(0.3);
    EXPECT_TRUE(answered->cardAnimator->enabled());  // thrown off
    Advance(0.6);
    // The thrown card went to the back, the others moved up one place.
    EXPECT_EQ(&CardAt(0), answered);
    EXPECT_EQ(&CardAt(1), back);
    EXPECT_EQ(&CardAt(front), behind);
    // The order among siblings must change together with the places, or the recycled card would
    // keep its old layer.
    EXPECT_EQ(answered->object().SiblingIndex(), 0);
    EXPECT_EQ(behind->object().SiblingIndex(), 2);
    // Positions count from 0 and the numbers on the cards from 1, so position 1 is the question
    // that reads 2/4.
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 1);

    Advance(0.5);
    EXPECT_FALSE(FunFactShown());
    EXPECT_EQ(TextOf(ShownFacePath(front) + "/Number"), "QUESTION 2/4");
    EXPECT_EQ(TextOf(ShownFacePath(front) + "/QuestionText"), "Text question 2");
    EXPECT_EQ(TextOf(ShownFacePath(1) + "/Number"), "QUESTION 3/4");
    EXPECT_EQ(QuestionsController::currentQuestion->question_ID, "withoutPicture_JSON_ID_2");
    // Equal to float precision, where a card still on its way is only required to be near its
    // place.
    EXPECT_FLOAT_EQ(HeightOf(front), deck().QuestionCards[front].yPosition);
    EXPECT_EQ(CardAt(front).object().rect().rotation, 0);
}

TEST_F(CardDeck, AWrongAnswerShowsTheSadFace) {
    BuildWithQuestions(2);
    StartQuestion();
    // Answer(false) presses the skip button, so the sad face is reached here by a skip and not by
    // picking a wrong answer.
    Answer(false);
    EXPECT_TRUE(Shown(ShownFacePath(front) + "/Feedback/FalseSmile"));
    EXPECT_FALSE(Shown(ShownFacePath(front) + "/Feedback/CorrectSmile"));
    FinishFeedback();
    EXPECT_TRUE(FunFactShown());
}

// After the last question the diploma follows instead of a change of cards; the deck itself still
// recycles nothing into view.
TEST_F(CardDeck, TheLastQuestionThrownRecyclesNoCardIntoView) {
    BuildWithQuestions(3);
    // Two of the three questions count as finished, so only the front place is filled and there is
    // nothing to put on a card that goes to the back.
    FinishAllBut(1);
    StartQuestion();
    Answer(true);
    FinishFeedback();
    // The change of cards is asked for directly, as no fun fact is left here to continue from.
    deck().setInputQuestionData(true);
    Advance(1);
    for (int place = 0; place < 3; ++place) EXPECT_FALSE(CardAt(place).object().activeSelf()) << place;
}

// A streak bonus opens its in-a-row dialog instead of the fun fact.
TEST_F(CardDeck, AStreakBonusOpensTheInARowDialog) {
    BuildWithQuestions(5);
    // The right answer below makes the streak 3, one of the lengths that earn a bonus.
    QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = 2;
    // Starts as a different mode, so the check fails if the dialog is never asked for.
    DialogMode opened = DialogMode::NotEnoughLives;
    ShellLinks::links.activateDialog = [&opened](DialogMode mode) { opened = mode; };
    StartQuestion();
    Answer(true);
    FinishFeedback();
    EXPECT_EQ(QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow, 3);
    EXPECT_EQ(opened, DialogMode::AndroidHintTest3inRowDialog);
    EXPECT_FALSE(FunFactShown());
}

// A bonus is due for two separate reasons: a streak that has just reached 3, 5 or 10, or a
// position listed as a milestone. A milestone counts whatever the outcome, so a wrong answer there
// ends the streak at 0 and still has a bonus due.
TEST_F(CardDeck, CheckBonusKeepsTheStreakAndFindsTheBonusDue) {
    struct Case {
        const char* name;
        int streakBefore;
        QuestionState state;
        bool milestone;
        int streakAfter;
        bool due;
    };
    const std::vector<Case> cases{
        {"first correct", 0, QuestionState::QuestionAnswerd, false, 1, false},
        {"three in a row", 2, QuestionState::QuestionAnswerd, false, 3, true},
        {"four in a row", 3, QuestionState::QuestionAnswerd, false, 4, false},
        {"five in a row", 4, QuestionState::QuestionAnswerd, false, 5, true},
        {"six in a row", 5, QuestionState::QuestionAnswerd, false, 6, false},
        {"ten in a row", 9, QuestionState::QuestionAnswerd, false, 10, true},
        {"thirteen in a row", 12, QuestionState::QuestionAnswerd, false, 13, false},
        {"wrong", 4, QuestionState::QuestionAnswerdIncorectly, false, 0, false},
        {"skipped", 2, QuestionState::QuestionSkiped, false, 0, false},
        {"timed out", 7, QuestionState::QuestionTimedOut, false, 0, false},
        {"wrong at a milestone", 4, QuestionState::QuestionAnswerdIncorectly, true, 0, true},
        {"correct at a milestone", 1, QuestionState::QuestionAnswerd, true, 2, true},
    };
    BuildWithQuestions(3);
    // checkBonus works on the current question, whose state is set by hand below, so one has to be
    // started first.
    StartQuestion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = c.streakBefore;
        QuestionsController::currentQuestion->Question_State(c.state);
        // Position 1000 lies far beyond this series of three, which leaves the milestone list
        // filled but without a match.
        QuestionsController::SpecificQuestionNumbersForBonusArray = {
            {c.milestone ? QuestionsController::currentQuestionIndex : 1000, 5}};
        // The call changes the streak as well as returning the result, so it is made exactly once
        // per case and the streak is read after it.
        EXPECT_EQ(deck().checkBonus(), c.due);
        EXPECT_EQ(QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow, c.streakAfter);
    }
}

TEST_F(CardDeck, SmoothMovementGrowsACardIntoItsPlace) {
    BuildWithQuestions(4);
    StartQuestion();
    QuestionInputDataCard& card = CardAt(0);
    const QuestionCard& place = deck().QuestionCards[0];
    // Puts the card away from its place first; without a distance to close, the ratio below would
    // divide by zero.
    card.PutInPlace({&card, 0.5f, 0, Theme::wrong});
    card.MoveTowards(place);

    std::vector<float> distances;
    for (int i = 0; i < 5; ++i) {
        game.Frame();
        distances.push_back(std::abs(HeightOf(0) - place.yPosition));
    }
    // Each distance must be strictly smaller than the last, so a card that stalls or swings past
    // and further away fails.
    for (size_t i = 1; i < distances.size(); ++i) EXPECT_LT(distances[i], distances[i - 1]);
    // Each frame closes rate x frame time of what is left.
    const float frame = static_cast<float>(game.engine().time().deltaTime());
    // The rate is 10 per second. With a frame of 0.02 s, for example, a card closes 0.2 of the way
    // and 0.8 of the distance is left.
    EXPECT_NEAR(distances[1] / distances[0], 1 - 10 * frame, 1e-3);

    // What is left shrinks by the same share each frame and never quite reaches zero, hence the
    // tolerances. At 0.02 s a frame, one second leaves 0.8 to the power of 50, about 0.00001 of
    // the distance.
    Advance(1);
    EXPECT_NEAR(HeightOf(0), place.yPosition, 0.01);
    EXPECT_NEAR(card.object().rect().scale.x, place.scaleFactor, 1e-4);
    const auto* background = game.Find(ShownFacePath(0) + "/Background")->GetComponent<engine::Image>();
    EXPECT_NEAR(background->color.g, place.cardColor.g, 1e-3);
    EXPECT_TRUE(card.qardInMovingProcess);  // it never stops by itself

    deck().positionCards();
    EXPECT_FALSE(card.qardInMovingProcess);
}

// With reduced motion a card stands in its place, at its size and colour, one frame after it
// is sent there.
TEST_F(CardDeck, ReducedMotionPutsACardInItsPlaceInOneFrame) {
    BuildWithQuestions(4);
    StartQuestion();
    // Set before the card is sent off, and followed by a single frame, in which the smooth
    // movement would cover only part of the way.
    AccessibilitySettings::SetReducedMotion(true);
    QuestionInputDataCard& card = CardAt(0);
    const QuestionCard& place = deck().QuestionCards[0];
    card.PutInPlace({&card, 0.5f, 0, Theme::wrong});
    card.MoveTowards(place);
    game.Frame();
    EXPECT_NEAR(HeightOf(0), place.yPosition, 0.01);
    EXPECT_NEAR(card.object().rect().scale.x, place.scaleFactor, 1e-4);
    const auto* background = game.Find(ShownFacePath(0) + "/Background")->GetComponent<engine::Image>();
    EXPECT_NEAR(background->color.g, place.cardColor.g, 1e-3);
}

TEST_F(CardDeck, BoxColiderSizeFitterWidensTheTouchAreaWhenShown) {
    // No questions are needed, only the canvas to hang the widgets on.
    Build();
    engine::SceneObject& widget = game.Find("Canvas")->AddChild("Widget");
    widget.rect() = engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {300, 120});
    engine::SceneObject& fixed = widget.AddChild("Fixed");
    fixed.rect() = engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, {50, 80});
    engine::SceneObject& stretched = widget.AddChild("Stretched");
    stretched.rect() = engine::RectTransform::Fill();
    // For a stretched rect sizeDelta is added to the parent's size: 300 - 200 = 100 wide and 120 +
    // 10 = 130 high. Fitting must bring the width to 300 and leave the height at 130.
    stretched.rect().sizeDelta = {-200, 10};
    // Hidden before the component is added, so that SetActive(true) below is the moment it is
    // first shown.
    widget.SetActive(false);
    widget.AddComponent<BoxColiderSizeFitter>().touchArea = &fixed;
    engine::SceneObject& other = game.Find("Canvas")->AddChild("Other");
    other.rect() = widget.rect();
    other.SetActive(false);
    other.AddComponent<BoxColiderSizeFitter>().touchArea = &stretched;
    // Moved under a parent with the same rect as the first, so its stretched size is still worked
    // out from 300 by 120.
    stretched.SetParent(other);

    widget.SetActive(true);
    other.SetActive(true);
    EXPECT_EQ(fixed.rect().sizeDelta.x, 50);  // not before the end of the frame
    game.Frame();
    // Both areas end as wide as their widget, and each keeps its own height.
    EXPECT_EQ(fixed.WorldPlacement().local.width, 300);
    EXPECT_EQ(fixed.WorldPlacement().local.height, 80);
    EXPECT_EQ(stretched.WorldPlacement().local.width, 300);
    EXPECT_EQ(stretched.WorldPlacement().local.height, 130);
}

// The question card and its feedback, drawn; TT_KEEP_SCREENSHOTS names a folder to keep them in.
TEST_F(CardDeck, Screenshot) {
    AddImageQuestion("3", "Which animal is shown in the picture?");
    AddTextQuestion("1", "Next");
    AddTextQuestion("2", "After");
    Build();
    StartQuestion();
    const char* keep = std::getenv("TT_KEEP_SCREENSHOTS");
    // Without the variable the pictures go to the test game's own data folder.
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : game.dataFolder();
    // Gives the picture on the front card time to fade in before it is drawn.
    Advance(1);
    engine::Screenshot::SaveScreen(game.engine(), (folder / "card_deck.png").string());
    Answer(true);
    // Long enough for the feedback to appear, and well short of the 2 s after which the fun fact
    // has taken over.
    Advance(0.4);
    engine::Screenshot::SaveScreen(game.engine(), (folder / "card_deck_feedback.png").string());
    // Only the writing of the files is checked; how they look is left to whoever opens them.
    EXPECT_TRUE(std::filesystem::exists(folder / "card_deck.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "card_deck_feedback.png"));
}

}  // namespace
}  // namespace quiz_deck
