/*
 * Checks when the wait for the hourly bonus ends and what the main menu's header shows until then.
 * The fixture plays the game up to the main menu and lends the header's parts to a BonusCountdown
 * of its own. Tests either call that countdown with a fixed time or advance the game and let the
 * header refresh itself. Both ways work from the collection time and state that Collected stores.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "economy/BonusCountdown.h"
#include "economy/LifeBonusController.h"
#include "foundation/DateTimeUtils.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "shell/MainMenueHeaderController.h"
#include "support/PlayedGame.h"

namespace {

using State = LifeBonusController::BonusState;
using std::chrono::milliseconds;

class BonusCountdownOnTheMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the start, so that static state left by an earlier test does not reach this
        // game.
        engine::ProcessState::ResetAll();
        played.Start();
        played.ReachMainMenu();
        header = MainMenueHeaderController::mainMenueHeaderController;
        // A fatal failure in SetUp keeps the test body from running with a null header.
        ASSERT_NE(header, nullptr);
        // The countdown under test drives the main-menu header's own parts.
        countdown.collectPart = header->collectPart;
        countdown.timerPart = header->timerPart;
        countdown.timerText = header->bonusTimer;
    }
    void Collected(DateTime at) {
        DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                                  at);
        LifeBonusController::setBonusState(State::BonusCollected);
    }
    bool CollectShown() const {
        // Looks at both parts, because showing one has to go with hiding the other.
        return header->collectPart->activeSelf() && !header->timerPart->activeSelf();
    }
    bool TimerShown() const { return header->timerPart->activeSelf() && !header->collectPart->activeSelf(); }

    PlayedGame played;
    MainMenueHeaderController* header = nullptr;
    BonusCountdown countdown;
    // Read once, so that the age of a collection is exact however long the cases take to run.
    const DateTime now = DateTimeUtils::Now();
};

// Where the hour stands since the last collection, and what every screen of the bonus shows then.
TEST_F(BonusCountdownOnTheMenu, ShowsTheCollectPartOrTheTimeLeft) {
    struct Case {
        const char* name;
        milliseconds sinceCollected;
        const char* prefix;
        std::optional<std::string> timer;  // none: the collect part shows
    };
    // The time left is 3600 seconds less the age: 3598 leaves 2. Exactly one second left still
    // counts down, while half a second already gives the bonus. With the clock ten minutes back,
    // 3600 + 600 = 4200 seconds show as 01:10:00. A day back makes 25 hours, and the timer shows
    // 01:00:00 because whole days drop out.
    const Case cases[] = {
        {"JustCollected", milliseconds(0), "", "01:00:00"},
        {"OneSecondIn", milliseconds(1000), "", "00:59:59"},
        {"TwoSecondsLeft", milliseconds(3598000), "", "00:00:02"},
        {"TwoSecondsLeftWithPrefix", milliseconds(3598000), "Free life in ", "Free life in 00:00:02"},
        {"LastSecondStarted", milliseconds(3599000), "", "00:00:01"},
        {"HalfASecondLeft", milliseconds(3599500), "", std::nullopt},
        {"LongAgo", milliseconds(86400000LL * 3), "", std::nullopt},
        // A clock set back ten minutes: the wait lasts until it has caught up.
        {"ClockSetBack", milliseconds(-600000), "", "01:10:00"},
        {"ClockSetBackADay", milliseconds(-86400000LL), "", "01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because a case whose hour is up leaves the stored state at not
        // collected.
        Collected(now - c.sinceCollected);
        // The lambda takes its own copy, since the countdown keeps it beyond this pass of the
        // loop.
        const std::string prefix = c.prefix;
        countdown.timerPrefix = [prefix] { return prefix; };
        countdown.SetUpBonusScreenAt(now);
        if (c.timer) {
            EXPECT_TRUE(TimerShown());
            EXPECT_EQ(header->bonusTimer->text, *c.timer);
            EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected);
        } else {
            EXPECT_TRUE(CollectShown());
            // Setting up the screen also stores the new state; it does not merely swap the parts.
            EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusNotCollected)
                << "the hour turned over";
        }
    }
}

TEST_F(BonusCountdownOnTheMenu, ANewInstallationOffersTheBonusAtOnce) {
    engine::Store& store = played.game.engine().store();
    // The time is stored from the start, although no bonus has been collected yet.
    EXPECT_TRUE(store.HasKey(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY));
    EXPECT_EQ(store.GetString(LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX), "BonusNotCollected");
    played.game.Advance(0.1);
    EXPECT_TRUE(CollectShown());
}

TEST_F(BonusCountdownOnTheMenu, AnyStoredStateButCollectedReadsAsWaiting) {
    engine::Store& store = played.game.engine().store();
    // The match is exact: other case, a number or a trailing space all read as not collected.
    for (const char* text : {"", "bonuscollected", "1", "BonusCollected "}) {
        store.SetString(LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX, text);
        EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusNotCollected) << '"' << text << '"';
    }
    store.SetString(LifeBonusController::BONUS_STATE_PREFSKEY_PREFIX, "BonusCollected");
    EXPECT_EQ(LifeBonusController::getBonusState(), State::BonusCollected);
}

// The header refreshes itself while shown, every half second of game time.
TEST_F(BonusCountdownOnTheMenu, TheHeaderCountsDownEveryHalfSecond) {
    // After 60.5 seconds 3539.5 are left, or 00:58:59 in whole seconds. Comparing hours and
    // minutes alone leaves room for the refresh that falls in between.
    Collected(DateTimeUtils::Now() - milliseconds(60500));
    played.game.Advance(0.6);
    ASSERT_TRUE(TimerShown());
    EXPECT_EQ(header->bonusTimer->text.substr(0, 5), "00:58");
    // The hour is up: within half a second the header offers the bonus.
    Collected(DateTimeUtils::Now() - milliseconds(3600000));
    played.game.Advance(0.55);
    EXPECT_TRUE(CollectShown());
}

}  // namespace
