/*
 * Plays a right answer at the end of a prepared streak and follows the dialog that opens, through
 * the flying reward to the fun fact. The fixture sets the streak, lets the bot answer and stops on
 * the first frame with the dialog up; from there its own frame loops note how the count label
 * changes. The payment cases then compare that list and the gain in lives and hints with the
 * case's values. A second suite reuses the fixture to see when the video offer shows, and a last
 * test lets the bot handle the dialog by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "economy/AndroidHintTest3InRowHeartController.h"
#include "economy/AndroidHintTest5InRowHintController.h"
#include "economy/AndroidHintTestDialog3InRow.h"
#include "economy/AndroidHintTestDialog5InRow.h"
#include "economy_dialogs/DialogsGame.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/QuestionsController.h"
#include "social/FunFactScreenController.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

// False as well while the screen does not exist yet, so it can be asked on any frame.
bool FunFactShown() {
    auto* funFact = FunFactScreenController::funFactScreenController;
    return funFact && funFact->object().activeInHierarchy();
}

// None declines the offer with the continue button. NotWatched takes the offer, but the video ends
// early. WatchedAfterContinue presses continue while the video is still open, so its reward
// arrives when the first one is already flying.
enum class Video { None, Watched, NotWatched, WatchedAfterContinue };

struct InRowCase {
    const char* name;
    int inARowBefore;  // the bot's right answer makes one more
    Video video;
    std::vector<std::string> labels;  // the count label as it changes, from the dialog's first frame
    int lives;                        // gained
    int hints;                        // gained
};

// The real game plays one question right with the bot after a streak of `inARowBefore`; the card
// then opens the in-a-row dialog, which the test plays as the case says.
class InRowDialogs : public ::testing::TestWithParam<InRowCase> {
protected:
    void SetUp() override {
        // No milestone on the way: it would win over the streak.
        QuestionsController::SpecificQuestionNumbersForBonusArray = {{900, 1}, {950, 1}};
        // The game in `g` has been built and has reached the main menu by now, so its reset of the
        // process state cannot wipe this value. With 2 set, the bot's right answer makes 3; with 4
        // it makes 5, and with 9 it makes 10.
        QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = GetParam().inARowBefore;
        // Taken before the bot plays, so the gains checked later run from the question to the end
        // of the dialog.
        lives = Hint_Life_Skip_Controller::ReturnNumberOfLives();
        hints = Hint_Life_Skip_Controller::ReturnNumberOfHints();
        // A sure right answer without skips or hints keeps the streak whole and spends no hint
        // that would blur the count.
        AutoPlayer bot(g.played.game.engine(),
                       {.questions = 1, .correctRate = 1, .skipRate = 0, .hintRate = 0});
        // Stops on the first frame that shows the dialog, so that Watch below catches the label's
        // first value. The limit is 60 seconds of game time.
        for (double t = 0; t < 60 && !Dialog(); t += GameHarness::frameSeconds) {
            bot.Act();
            g.played.game.Frame();
        }
        // A fatal failure in SetUp keeps the test body from running, so the bodies may use
        // Dialog() at their start without a null check.
        ASSERT_NE(Dialog(), nullptr) << "the streak opened its dialog";
        Watch();
    }
    // True when the right answer brings the streak to a multiple of five: 4 % 5 and 9 % 5 are both
    // 4, while 2 % 5 is 2 and means the three-in-a-row dialog.
    bool Five() const { return GetParam().inARowBefore % 5 == 4; }
    // Null both before the dialog exists and while it is not shown, so a result that is not null
    // means it is on the screen. The cast gives both branches the common base type that the
    // conditional needs.
    AndroidHintTestInRowDialog* Dialog() const {
        AndroidHintTestInRowDialog* d = Five() ? static_cast<AndroidHintTestInRowDialog*>(
                                                     AndroidHintTestDialog5InRow::androidHintTestDialog5InRow)
                                               : AndroidHintTestDialog3InRow::androidHintTestDialog3InRow;
        return d && d->shown() ? d : nullptr;
    }
    // Follows the dialog's pointers unchecked, so call it only while Dialog() is not null, as
    // Watch does.
    const engine::Text* CountLabel() const {
        return Five() ? AndroidHintTestDialog5InRow::androidHintTestDialog5InRow->hintsController->noOfHints
                      : AndroidHintTestDialog3InRow::androidHintTestDialog3InRow->heartsController->noOfLives;
    }
    std::string DialogPath(const std::string& part) const {
        return std::string("DialogLayer/Dialogs/") +
               (Five() ? "AndroidHintTestDialog5InRow" : "AndroidHintTestDialog3InRow") + "/DialogWrap/" +
               part;
    }
    // Frames until the fun fact shows, noting each change of the count label.
    void RunToFunFact(double seconds = 10) {
        // Looks at the label after every single frame, as a value may last only briefly. Running
        // out of time is no failure here; the caller checks for the fun fact itself.
        for (double t = 0; t < seconds && !FunFactShown(); t += GameHarness::frameSeconds) {
            g.played.game.Frame();
            Watch();
        }
    }
    // Notes a value only when it differs from the last one noted. A label that stays at "+1" for
    // many frames gives one entry, but one that goes "+1", "", "+1" gives three. Once the dialog
    // is gone the list stays as it is.
    void Watch() {
        if (!Dialog()) return;
        const std::string label = CountLabel()->text;
        if (labels.empty() || labels.back() != label) labels.push_back(label);
    }
    // Use this instead of the game's own Advance while the dialog is up, or label changes in that
    // time go unnoticed.
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += GameHarness::frameSeconds) {
            g.played.game.Frame();
            Watch();
        }
    }

    // Built before SetUp runs, so the fixture starts from a game already at its main menu.
    DialogsGame g;
    int lives = 0;
    int hints = 0;
    std::vector<std::string> labels;
};

TEST_P(InRowDialogs, PaysItsRewardIntoTheHeaderAndGoesOnToTheFunFact) {
    const InRowCase& c = GetParam();
    Advance(0.6);
    ASSERT_TRUE(Dialog()->videoOffer->activeInHierarchy());
    EXPECT_EQ(Dialog()->continue_dont_want_this_offer->text, "NO, THANKS");
    switch (c.video) {
        case Video::None:
            g.played.game.Click(DialogPath("ContinueBtn"));
            break;
        case Video::Watched:
        case Video::NotWatched:
            g.played.game.Click(DialogPath("videoOffer/WatchVideoAd"));
            // Comparing the whole list also proves that exactly one video was asked for, under the
            // name that belongs to this dialog.
            EXPECT_EQ(g.FirstArgs("PlayVideoAds"),
                      std::vector<std::string>{Five() ? "five_in_row" : "three_in_row"});
            EXPECT_FALSE(Dialog()->videoOffer->activeInHierarchy()) << "the offer goes once taken";
            EXPECT_EQ(Dialog()->continue_dont_want_this_offer->text, "CONTINUE");
            // The host's word on how the video ended decides the rest: after a watched video the
            // reward sets off without another press, so only the unwatched way goes on to press
            // continue.
            g.VideoEnds(c.video == Video::Watched);
            Advance(1);
            if (c.video == Video::NotWatched) {
                // A video could still be played at this point, so the offer stays away because it
                // was used and not because the host has none.
                EXPECT_FALSE(Dialog()->videoOffer->activeInHierarchy()) << "the offer stays hidden";
                g.played.game.Click(DialogPath("ContinueBtn"));
            }
            break;
        case Video::WatchedAfterContinue:
            g.played.game.Click(DialogPath("videoOffer/WatchVideoAd"));
            // Starts the flight of the first reward while the video has not ended yet.
            g.played.game.Click(DialogPath("ContinueBtn"));
            Advance(0.7);  // the first icon is on its way
            g.VideoEnds(true);
            break;
    }
    // Must hold on all four ways, whether the flight was started by continue or by the video.
    EXPECT_FALSE(Dialog()->ContinueBtn->interactable()) << "no way out while the reward flies";
    EXPECT_FALSE(Dialog()->WatchVideoAd->interactable());
    RunToFunFact();
    ASSERT_TRUE(FunFactShown());
    // The label counts down as the icons leave. For FiveWatched it starts at "+2", the video
    // doubles it to "+4", and it falls by one to "+1" and then to empty, matching four hints
    // gained.
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), lives + c.lives);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), hints + c.hints);
    // One more second after the fun fact appears, so a payment that came late or twice would show
    // in the counts.
    g.played.game.Advance(1);
    EXPECT_FALSE(g.AnyDialogShown());
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), lives + c.lives) << "nothing pays twice";
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), hints + c.hints);
}

// A watched video doubles the reward, from one life to two or from two hints to four. In
// ThreeWatchedWhileFlying the label is already empty when the video ends, so "+1" comes up a
// second time instead of "+2". TenWatched has the same values as FiveWatched and shows that a
// streak of ten opens the five dialog.
INSTANTIATE_TEST_SUITE_P(
    ThreeAndFive, InRowDialogs,
    ::testing::Values(
        InRowCase{"ThreeNoVideo", 2, Video::None, {"+1", ""}, 1, 0},
        InRowCase{"ThreeWatched", 2, Video::Watched, {"+1", "+2", "+1", ""}, 2, 0},
        InRowCase{"ThreeNotWatched", 2, Video::NotWatched, {"+1", ""}, 1, 0},
        InRowCase{"ThreeWatchedWhileFlying", 2, Video::WatchedAfterContinue, {"+1", "", "+1", ""}, 2, 0},
        InRowCase{"FiveNoVideo", 4, Video::None, {"+2", "+1", ""}, 0, 2},
        InRowCase{"FiveWatched", 4, Video::Watched, {"+2", "+4", "+3", "+2", "+1", ""}, 0, 4},
        InRowCase{"TenWatched", 9, Video::Watched, {"+2", "+4", "+3", "+2", "+1", ""}, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own with the same fixture. Its tests use only the streak of a case; video, labels
// and gains are not read.
class InRowOffer : public InRowDialogs {};

TEST_P(InRowOffer, IsHiddenOfflineAndWithoutAVideoAndTheBackKeyLeavesTheDialogUp) {
    g.played.game.device().reachability = engine::NetworkReachability::NotReachable;
    Advance(0.6);
    EXPECT_FALSE(Dialog()->videoOffer->activeInHierarchy()) << "offline";
    EXPECT_EQ(Dialog()->continue_dont_want_this_offer->text, "CONTINUE");
    g.played.game.device().reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    Advance(0.6);
    EXPECT_TRUE(Dialog()->videoOffer->activeInHierarchy()) << "checked again while shown";
    g.videoReady = false;
    // A changed videoReady takes effect only when the game next asks the host, so the wait has to
    // span such a check.
    Advance(1.1);
    EXPECT_FALSE(Dialog()->videoOffer->activeInHierarchy()) << "the host has no video";

    g.played.game.engine().input().BackKey();
    Advance(0.5);
    ASSERT_NE(Dialog(), nullptr) << "the back key does nothing here";
    EXPECT_FALSE(g.IsShown(DialogMode::Quit));
}

INSTANTIATE_TEST_SUITE_P(ThreeAndFive, InRowOffer,
                         ::testing::Values(InRowCase{"Three", 2, Video::None, {}, 0, 0},
                                           InRowCase{"Five", 4, Video::None, {}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The bot meets a three-in-a-row dialog: it takes the video offer at its rate, and either way
// the hearts fly and it plays on from the fun fact.
TEST(InRowBot, TakesTheVideoOfferAtItsRateAndPlaysOn) {
    // Rates of 0 and 1 leave nothing to chance. Each round builds a new game, whose constructor
    // resets the process state, so the first round's streak and lives do not carry over.
    for (double rate : {0.0, 1.0}) {
        SCOPED_TRACE(rate);
        DialogsGame g;
        // The video ends as watched within the very call that asks for it, because nobody calls
        // VideoEnds while the bot plays.
        g.played.host.OnCall("PlayVideoAds", [](ScriptedHost& h, const engine::HostArgs&) {
            h.Send("VideoAdFinished", "true");
            return std::optional<engine::HostValue>{};
        });
        QuestionsController::SpecificQuestionNumbersForBonusArray = {{900, 1}, {950, 1}};
        // The first right answer makes three and opens the dialog; the second makes four and opens
        // none. The bot therefore meets one dialog in its two questions.
        QuestionsController::NumberOfQuestionsAnsweeredCorrectlyInRow = 2;
        const int lives = Hint_Life_Skip_Controller::ReturnNumberOfLives();
        AutoPlayer bot(
            g.played.game.engine(),
            {.questions = 2, .correctRate = 1, .skipRate = 0, .hintRate = 0, .streakVideoRate = rate});
        bool dialogSeen = false;
        // Act returning false ends the loop, with 120 seconds of game time as the limit. The
        // dialog is long gone by then, so its showing is remembered frame by frame.
        for (double t = 0; t < 120 && bot.Act(); t += GameHarness::frameSeconds) {
            g.played.game.Frame();
            dialogSeen = dialogSeen || g.IsShown(DialogMode::AndroidHintTest3inRowDialog);
        }
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(bot.questionsPlayed(), 2);
        EXPECT_EQ(g.FirstArgs("PlayVideoAds"),
                  rate > 0 ? std::vector<std::string>{"three_in_row"} : std::vector<std::string>{});
        // The dialog pays one life by itself and a second one for the video.
        EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), lives + (rate > 0 ? 2 : 1));
    }
}

}  // namespace
