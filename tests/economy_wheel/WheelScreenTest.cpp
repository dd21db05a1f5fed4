/*
 * Plays the wheel of fortune in the real game, from the ways of opening it to the hearts it pays.
 * A spin starts from the hourly bonus, a watched video or a direct activation; the wheel then
 * turns, comes to rest and shows a reward, and a tap sends its hearts to the header one by one.
 * Until the last heart is paid the screen may not be left, and `mozeDaIzadje` tells when it may.
 * Most tests give every field the same reward before the spin, because the resting place is not
 * fixed. The last tests let the bot handle the bonus and compare the layout at rest and while
 * turning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "economy/AnimatedHeartController.h"
#include "economy/LifeBonusController.h"
#include "economy/PodesavanjePoljaNaTocku.h"
#include "economy/wheeloffortune.h"
#include "economy_wheel/WheelGame.h"
#include "foundation/DateTimeUtils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/QuestionScreens.h"
#include "scenes/Theme.h"
#include "shell/MainMenueHeaderController.h"
#include "ui/AccessibilitySettings.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using State = LifeBonusController::BonusState;
using std::chrono::seconds;

bool QuestionShown() {
    return QuestionScreens::questionScreens && QuestionScreens::questionScreens->ShownScreen();
}

// Each test gets its own game at the main menu, and the lives it starts with, to measure payments
// against.
class WheelScreen : public ::testing::Test {
protected:
    void BackKey() {
        g.played.game.engine().input().BackKey();
        g.played.game.Frame();
    }
    // Every way out of the screen, tried while it may not be left: none of them leaves.
    void ExpectNoWayOut(const char* when) {
        // The buttons are hidden at this point, so besides the back key the handlers behind
        // closing and playing are called directly; they have to refuse by themselves.
        SCOPED_TRACE(when);
        EXPECT_FALSE(g.Shown(WheelGame::closeBtn));
        EXPECT_FALSE(g.Shown(WheelGame::bar));
        BackKey();
        WheelGame::Wheel().IzadjiIzEkrana();
        WheelGame::Wheel().PlayQuiz();
        g.played.game.Frame();
        EXPECT_TRUE(g.Shown(WheelGame::screen));
        EXPECT_FALSE(QuestionShown());
    }
    // The header's timer button, with the bonus taken `ago` before now: the wheel opens standing.
    void OpenFromTheTimer(seconds ago) {
        // The header needs a moment to change from the collect part to the timer after the bonus
        // is marked as taken, hence the advance before the click. `ago` has to be under an hour,
        // or the bonus would be waiting again.
        WheelGame::TakeBonus(ago);
        g.played.game.Advance(0.6);
        g.played.game.Click(WheelGame::headerTimer);
        g.played.game.Advance(0.1);
        ASSERT_TRUE(g.Shown(WheelGame::screen));
    }

    WheelGame g;
    // Declared after `g`, so it is read once the game has started and its lives are set.
    const int livesBefore = Hint_Life_Skip_Controller::ReturnNumberOfLives();
};

// With reduced motion each heart lands the frame after it leaves, and the wheel still pays
// every heart it showed.
TEST_F(WheelScreen, ReducedMotionLandsEachHeartAtOnceAndPaysThemAll) {
    WheelGame::EveryFieldPays(3);
    g.played.game.Click(WheelGame::headerCollect);
    g.played.host.Send("InterstitialOpened", "false");
    ASSERT_TRUE(g.played.RunUntil([this] { return g.Shown(WheelGame::screen); }, 5));
    ASSERT_TRUE(g.RunUntilReward());
    // Switched on after the spin, so it bears on the flight of the hearts and not on the way the
    // wheel turned.
    AccessibilitySettings::SetReducedMotion(true);

    g.played.game.Click(WheelGame::dimBtn);
    // `flying` counts the frames in a row in which some heart is under the reward screen, and
    // falls back to 0 in a frame without one. A heart seen in two frames and then gone gives 2;
    // hearts that overlapped would push the run past the limit.
    int longestFlight = 0, flying = 0;
    for (double t = 0; t < 6 && !WheelGame::Wheel().mozeDaIzadje; t += GameHarness::frameSeconds) {
        std::vector<AnimatedHeartController*> hearts;
        WheelGame::Reward().object().GetComponentsInChildren(hearts);
        flying = hearts.empty() ? 0 : flying + 1;
        longestFlight = std::max(longestFlight, flying);
        g.played.game.Frame();
    }
    EXPECT_TRUE(WheelGame::Wheel().mozeDaIzadje);
    EXPECT_LE(longestFlight, 2) << "frames a heart was on its way";
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 3);
}

// From the main menu's collect, after its ad, to the hearts in the header's lives.
TEST_F(WheelScreen, TheWaitingBonusSpinsAtOnceAndItsHeartsFlyIntoTheHeader) {
    ASSERT_EQ(LifeBonusController::getBonusState(), State::BonusNotCollected) << "a new player";
    WheelGame::EveryFieldPays(3);
    g.played.game.Click(WheelGame::headerCollect);
    // Taken before the ad's answer; the stored collection time must lie within two seconds of it,
    // which shows that the bonus is booked on opening and not when the hearts arrive.
    const auto opened = DateTimeUtils::Now();
    // The host reports that the ad did not open, and the wheel comes up all the same.
    g.played.host.Send("InterstitialOpened", "false");
    ASSERT_TRUE(g.played.RunUntil([this] { return g.Shown(WheelGame::screen); }, 5));

    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected) << "taken on opening";
    EXPECT_LT(std::chrono::abs(WheelGame::LastCollected() - opened), seconds(2));
    EXPECT_TRUE(WheelGame::Wheel().spinning());
    ExpectNoWayOut("spinning");

    ASSERT_TRUE(g.RunUntilReward());
    EXPECT_EQ(g.played.game.TextOf(WheelGame::rewardLabel), "x3");
    ExpectNoWayOut("the reward shown");

    g.played.game.Click(WheelGame::dimBtn);
    // Looked up right after the click, with no further frames run by the test: the first heart has
    // to be under the reward screen by then.
    std::vector<AnimatedHeartController*> hearts;
    WheelGame::Reward().object().GetComponentsInChildren(hearts);
    ASSERT_FALSE(hearts.empty()) << "the first heart leaves at once";
    EXPECT_EQ(hearts.front()->FinalTarget(),
              MainMenueHeaderController::mainMenueHeaderController->HeartImage);
    // The second entry is the label straight after the tap. As the whole list must equal x3, x2,
    // x1 and empty, the count has to drop with the first heart's departure, not with its landing.
    std::vector<std::string> counts{"x3", WheelGame::Reward().rewardLabel->text};
    // The label is noted before each frame and the loop ends as soon as the wheel may be left, so
    // the empty text has to show at least one frame before that.
    for (double t = 0; t < 6 && !WheelGame::Wheel().mozeDaIzadje; t += GameHarness::frameSeconds) {
        if (WheelGame::Reward().rewardLabel->text != counts.back())
            counts.push_back(WheelGame::Reward().rewardLabel->text);
        g.played.game.Frame();
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"x3", "x2", "x1", ""}));
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 3);
    EXPECT_EQ(g.played.game.TextOf(WheelGame::headerLives), std::to_string(livesBefore + 3));
    EXPECT_FALSE(g.RewardShown()) << "the last heart closes the reward";
    EXPECT_TRUE(g.Shown(WheelGame::closeBtn));
    EXPECT_TRUE(g.Shown(WheelGame::bar));

    // A further second gives a heart that was still around the chance to pay again.
    g.played.game.Advance(1);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 3) << "no heart pays twice";
    BackKey();
    EXPECT_FALSE(g.Shown(WheelGame::screen)) << "paid, the back key leaves";
}

TEST_F(WheelScreen, TheTimerButtonOpensItStandingWithTheCountdownAndTheVideoWhenThereIsOne) {
    OpenFromTheTimer(seconds(10));
    EXPECT_FALSE(WheelGame::Wheel().spinning());
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected);
    EXPECT_TRUE(g.Shown(WheelGame::closeBtn));
    EXPECT_FALSE(g.Shown(WheelGame::collectBtn));
    // A search that may match just at position 0 works as a test of the beginning. With the bonus
    // taken 10 seconds ago, 3600 - 10 = 3590 seconds are left, or 00:59:50; the last two digits
    // stay open because time passes during the test.
    EXPECT_EQ(g.played.game.TextOf(WheelGame::timerText).rfind("Free life in 00:59:", 0), 0u)
        << g.played.game.TextOf(WheelGame::timerText);
    EXPECT_FALSE(g.Shown(WheelGame::videoBtn)) << "no video";

    // The scripted host reads this flag at each video check, so the button appears after the next
    // check, within the 1.1 seconds allowed.
    g.videoReady = true;
    g.played.game.Advance(1.1);
    EXPECT_TRUE(g.Shown(WheelGame::videoBtn));
    g.played.game.device().reachability = engine::NetworkReachability::NotReachable;
    g.played.game.Advance(0.6);
    EXPECT_FALSE(g.Shown(WheelGame::videoBtn)) << "offline";

    g.played.game.Click(WheelGame::closeBtn);
    EXPECT_FALSE(g.Shown(WheelGame::screen));
}

TEST_F(WheelScreen, OnlyAWatchedVideoSpinsAndTheHourlyBonusStaysAsItWas) {
    g.videoReady = true;
    OpenFromTheTimer(seconds(600));
    g.played.game.Advance(1.1);
    ASSERT_TRUE(g.Shown(WheelGame::videoBtn));
    // Kept to show at the end that a spin paid for with a video does not restart the hourly
    // countdown.
    const DateTime taken = WheelGame::LastCollected();
    WheelGame::EveryFieldPays(2);

    g.played.game.Click(WheelGame::videoBtn);
    ASSERT_EQ(g.played.host.CallsTo("PlayVideoAds").size(), 1u);
    EXPECT_EQ(std::get<std::string>(g.played.host.CallsTo("PlayVideoAds")[0].args.at(0)), "wheel_of_fortune");
    g.played.host.Send("VideoAdFinished", "false");
    g.played.game.Advance(0.5);
    EXPECT_FALSE(WheelGame::Wheel().spinning()) << "a video not watched to the end";

    g.played.game.Click(WheelGame::videoBtn);
    g.played.host.Send("VideoAdFinished", "true");
    g.played.game.Frame();
    EXPECT_TRUE(WheelGame::Wheel().spinning());
    // The same message a second time, while the wheel is turning. A second spin would pay 2 more
    // lives, and the check against `livesBefore + 2` would catch it.
    g.played.host.Send("VideoAdFinished", "true");
    g.played.game.Frame();
    ASSERT_TRUE(g.RunUntilReward());
    // The first text is read before the tap, so the list starts at the full reward and ends with
    // the emptied label.
    EXPECT_EQ(g.CollectReward(), (std::vector<std::string>{"x2", "x1", ""}));
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore + 2)
        << "one spin for one video, even when its end is reported twice";
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected);
    EXPECT_EQ(WheelGame::LastCollected(), taken) << "the countdown goes on from the hourly bonus";
}

// The reward goes to the point of the latest request: a wheel video that ends after the player
// left the wheel brings it back, spinning.
TEST_F(WheelScreen, AWheelVideoEndingAfterThePlayerLeftSpinsTheWheelAgain) {
    g.videoReady = true;
    OpenFromTheTimer(seconds(600));
    g.played.game.Advance(1.1);
    g.played.game.Click(WheelGame::videoBtn);
    // The wheel stands still while the video is pending, so it can be left; the video's result
    // then arrives with the main menu in front.
    g.played.game.Click(WheelGame::closeBtn);
    ASSERT_FALSE(g.Shown(WheelGame::screen));
    g.played.host.Send("VideoAdFinished", "true");
    g.played.game.Frame();
    EXPECT_TRUE(g.Shown(WheelGame::screen));
    EXPECT_TRUE(WheelGame::Wheel().spinning());
    EXPECT_TRUE(g.RunUntilReward());
}

TEST_F(WheelScreen, WhenTheHourComesRoundWhileItStandsTheBarOffersTheFreeSpin) {
    g.videoReady = true;
    OpenFromTheTimer(seconds(60));
    g.played.game.Advance(1.1);
    ASSERT_FALSE(g.Shown(WheelGame::collectBtn));

    // Moves the stored time back to exactly one hour ago, the first moment at which the bonus is
    // due again, and the open screen must notice by itself.
    WheelGame::TakeBonus(seconds(3600));
    g.played.game.Advance(0.6);
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusNotCollected);
    EXPECT_TRUE(g.Shown(WheelGame::collectBtn));
    EXPECT_FALSE(g.Shown(WheelGame::videoBtn)) << "the free spin comes first";
    // The free spin is offered, not started: the wheel stays still until the button is pressed.
    EXPECT_EQ(WheelGame::Wheel().wheelOfFortune->okreciTocak, false);

    g.played.game.Click(WheelGame::collectBtn);
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected);
    EXPECT_LT(std::chrono::abs(WheelGame::LastCollected() - DateTimeUtils::Now()), seconds(2));
    EXPECT_TRUE(WheelGame::Wheel().spinning());
    ExpectNoWayOut("spinning");
}

// The collect button answers only while the bonus waits: a press left from before takes nothing.
TEST_F(WheelScreen, ACollectWithNoBonusWaitingTakesNothing) {
    OpenFromTheTimer(seconds(120));
    const DateTime taken = WheelGame::LastCollected();
    // Called directly because the button is hidden while no bonus waits. The unchanged collection
    // time shows that the countdown was not restarted either.
    WheelGame::Wheel().CollectFreeLives();
    g.played.game.Frame();
    EXPECT_FALSE(WheelGame::Wheel().spinning());
    EXPECT_EQ(WheelGame::LastCollected(), taken);
}

// With no heart to send there is no last heart to close the reward, so the tap itself has to close
// it and let the player leave.
TEST_F(WheelScreen, ARewardOfNothingClosesAtTheTapWithoutHearts) {
    WheelGame::EveryFieldPays(0);
    WheelGame::Wheel().ActivateScreen(true);
    ASSERT_TRUE(g.RunUntilReward());
    EXPECT_EQ(g.played.game.TextOf(WheelGame::rewardLabel), "x0");
    g.played.game.Click(WheelGame::dimBtn);
    g.played.game.Frame();
    EXPECT_FALSE(g.RewardShown());
    EXPECT_TRUE(WheelGame::Wheel().mozeDaIzadje);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), livesBefore);
}

// Opened again while it spins (from a dialog over it, say): the spin and its reward stay as they were.
TEST_F(WheelScreen, OpeningItAgainMidSpinChangesNothing) {
    WheelGame::EveryFieldPays(4);
    WheelGame::Wheel().ActivateScreen(true);
    g.played.game.Advance(1);
    const float speed = WheelGame::Wheel().wheelOfFortune->animTocka->speed;
    // The list is changed to 9 in mid-spin as a marker: if the second activation set up the fields
    // again, the reward would read x9 instead of x4.
    WheelGame::Wheel().RewardsList.assign(8, 9);
    WheelGame::Wheel().ActivateScreen(true);
    EXPECT_TRUE(WheelGame::Wheel().wheelOfFortune->okreciTocak);
    // Compared exactly, and with no frame in between, so even a slight change of speed by the
    // second activation would show.
    EXPECT_EQ(WheelGame::Wheel().wheelOfFortune->animTocka->speed, speed);
    ASSERT_TRUE(g.RunUntilReward());
    EXPECT_EQ(g.played.game.TextOf(WheelGame::rewardLabel), "x4");
}

// The wheel speeds up to full speed, turns, brakes after two to three seconds and rests.
TEST_F(WheelScreen, TheWheelSpeedsUpTurnsAndBrakesToRest) {
    WheelGame::Wheel().ActivateScreen(true);
    wheeloffortune& motion = *WheelGame::Wheel().wheelOfFortune;
    // The steps add up from the start of the spin: 1.5 seconds to reach full speed, 1.7 to see it
    // turn, 3.1 to find it braking.
    g.played.game.Advance(1.5);
    EXPECT_TRUE(motion.okreciTocak);
    EXPECT_TRUE(motion.vrtiTocak);
    EXPECT_FLOAT_EQ(motion.animTocka->speed, wheeloffortune::topSpeed);
    const float before = WheelGame::Wheel().pivotTocak->rect().rotation;
    g.played.game.Advance(0.2);
    EXPECT_NE(WheelGame::Wheel().pivotTocak->rect().rotation, before) << "it turns";
    g.played.game.Advance(1.4);
    EXPECT_FALSE(motion.vrtiTocak) << "braking by 3 s";
    ASSERT_TRUE(g.RunUntilReward());
    EXPECT_FALSE(motion.okreciTocak);
    const float rest = WheelGame::Wheel().pivotTocak->rect().rotation;
    g.played.game.Advance(0.5);
    EXPECT_EQ(WheelGame::Wheel().pivotTocak->rect().rotation, rest) << "at rest";
    // The fields keep their own rewards here, so the label shown has to match the field worked out
    // from the resting angle, not just any value.
    const int field = WheelOfFortuneScreenController::FieldForRotation(rest);
    EXPECT_EQ(g.played.game.TextOf(WheelGame::rewardLabel),
              WheelGame::Wheel().polja[field]->bonusHeartsLabel->text);
}

// The same button that is hidden during the spin now leads from the wheel into a question.
TEST_F(WheelScreen, PlayAfterTheRewardLeavesForTheNextQuestion) {
    WheelGame::Wheel().ActivateScreen(true);
    ASSERT_TRUE(g.RunUntilReward());
    g.CollectReward();
    g.played.game.Click(WheelGame::playBtn);
    EXPECT_FALSE(g.Shown(WheelGame::screen));
    EXPECT_TRUE(g.played.RunUntil(QuestionShown, 3));
}

// The bot takes the waiting bonus at the main menu, waits for the spin and the hearts, and plays on.
TEST(WheelBot, CollectsTheWaitingBonusAndPlaysOnAfterTheHearts) {
    WheelGame g;
    WheelGame::EveryFieldPays(2);
    const int lives = Hint_Life_Skip_Controller::ReturnNumberOfLives();
    // Right answers alone, with no skips or hints, keep the bot from spending lives, so the final
    // count shows the wheel's 2 and nothing else.
    AutoPlayer bot(g.played.game.engine(),
                   {.questions = 1, .correctRate = 1, .skipRate = 0, .hintRate = 0, .wheelRate = 1});
    int spins = 0;
    bool spinning = false;
    for (double t = 0; t < 60 && bot.Act(); t += GameHarness::frameSeconds) {
        g.played.game.Frame();
        // Counts the changes from standing to turning, so a spin that lasts many frames adds 1.
        if (!spinning && WheelGame::Wheel().spinning()) ++spins;
        spinning = WheelGame::Wheel().spinning();
    }
    EXPECT_EQ(spins, 1) << "one waiting bonus, one spin";
    EXPECT_EQ(bot.questionsPlayed(), 1);
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), lives + 2);
    EXPECT_FALSE(g.Shown(WheelGame::screen));
}

// The counterpart: with the rate at 0 the bot plays its question past the waiting bonus, and the
// state stays not collected.
TEST(WheelBot, LeavesTheBonusAtRateNought) {
    WheelGame g;
    AutoPlayer bot(g.played.game.engine(),
                   {.questions = 1, .correctRate = 1, .skipRate = 0, .hintRate = 0, .wheelRate = 0});
    for (double t = 0; t < 60 && bot.Act(); t += GameHarness::frameSeconds) g.played.game.Frame();
    EXPECT_EQ(bot.questionsPlayed(), 1);
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusNotCollected);
}

// The title promises a free spin only while one waits or turns, and the wheel, with the bar
// hidden while it turns, stands in the middle of the panel then, back above the bar at rest.
TEST_F(WheelScreen, TheTitleAndTheWheelsPlaceFollowWhetherThereIsASpin) {
    const std::string title = std::string(WheelGame::screen) + "/Panel/Title";
    const std::string wheel = std::string(WheelGame::screen) + "/Panel/Wheel";
    // Rectangles are read afresh on each call, because the wheel's place changes during the test;
    // the ones to be compared later are kept as copies.
    auto rectOf = [&](const std::string& path) { return g.played.game.Find(path)->WorldRect(); };
    const engine::Rect panel = rectOf(std::string(WheelGame::screen) + "/Panel");
    OpenFromTheTimer(seconds(10));
    EXPECT_EQ(g.played.game.TextOf(title), "FREE LIVES") << "no spin";
    const engine::Rect atRest = rectOf(wheel);
    // Heights grow downwards, so the wheel's lower edge has to lie at or above the upper edge of
    // the timer text.
    EXPECT_LE(atRest.y + atRest.height, rectOf(WheelGame::timerText).y) << "above the bar";

    WheelGame::TakeBonus(seconds(3600));
    g.played.game.Advance(0.6);
    ASSERT_TRUE(g.Shown(WheelGame::collectBtn));
    EXPECT_EQ(g.played.game.TextOf(title), "FREE SPIN") << "a spin waits";

    g.played.game.Click(WheelGame::collectBtn);
    g.played.game.Advance(1);
    ASSERT_TRUE(WheelGame::Wheel().spinning());
    EXPECT_EQ(g.played.game.TextOf(title), "FREE SPIN") << "it turns";
    const engine::Rect turning = rectOf(wheel);
    // The free area runs from the title's lower edge to the panel's. With edges at 200 and 1000,
    // the wheel's middle has to be at 600, give or take the theme's margin.
    const float top = rectOf(title).y + rectOf(title).height, bottom = panel.y + panel.height;
    EXPECT_GE(turning.width, atRest.width);
    EXPECT_GE(turning.y, top) << "clear of the title";
    EXPECT_LE(turning.y + turning.height, bottom);
    EXPECT_NEAR(turning.y + turning.height / 2, (top + bottom) / 2, Theme::margin)
        << "in the middle below the title";

    ASSERT_TRUE(g.RunUntilReward());
    g.CollectReward();
    EXPECT_EQ(g.played.game.TextOf(title), "FREE LIVES");
    // After the payment the wheel must return to the place and width measured before the spin,
    // within half a unit for rounding.
    const engine::Rect again = rectOf(wheel);
    EXPECT_NEAR(again.y, atRest.y, 0.5f);
    EXPECT_NEAR(again.width, atRest.width, 0.5f);
}

}  // namespace
