// The desktop game on simulated time: the frames and the time away move the date the game reads,
// so that the hourly bonus, the notifications and the bot's sessions happen as for a player.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <ostream>

#include "app/DesktopGame.h"
#include "app/DesktopHost.h"
#include "app_simulated/SimulatedRun.h"
#include "economy/LifeBonusController.h"
#include "foundation/DateTimeUtils.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "shell/NotificationsController.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using Bonus = LifeBonusController::BonusState;

// Counts from the fixed SimulatedRun::startTime, not from options.startTime, so it holds for runs
// that leave the start as the constructor set it.
double SimulatedSeconds(engine::Engine& engine) {
    return engine.clock().SecondsSinceEpoch() - SimulatedRun::startTime;
}

// The player presses continue on the loading screen once it is offered.
void PressContinue(engine::Engine& engine) {
    auto* loader = LoaderController::loaderController;
    // Called at every frame, so it must do nothing until the button exists, is active and can be
    // pressed.
    if (!LoaderController::LoadingScreenShown() || !loader || !loader->continueBtn ||
        !loader->continueBtn->interactable() || !loader->continueBtn->object().activeInHierarchy())
        return;
    // Taps the middle of the button through the engine's input, so the press takes the same way as
    // a player's.
    engine::Rect r = loader->continueBtn->object().WorldRect();
    engine.input().Tap({r.x + r.width / 2, r.y + r.height / 2});
}

bool AtMainMenu() {
    auto* menu = MainMenueScreenController::mainMenueScreenController;
    return !LoaderController::LoadingScreenShown() && menu && menu->shown();
}

// Writes to the store of the running game, so it is called from everyFrame and not before Run.
// With 59 minutes, one minute of the hour is left to wait.
void CollectedBonusAgo(minutes ago) {
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now() - ago);
    LifeBonusController::setBonusState(Bonus::BonusCollected);
}

// Accepts the id of any of the three variants, so the test does not depend on which one the game
// schedules.
bool IsBonusNotification(int32_t id) {
    using N = NotificationsController;
    return id == N::LIFE_BONUS_NOTIF_ID_TEST_VARIANT_1 || id == N::LIFE_BONUS_NOTIF_ID_TEST_VARIANT_2 ||
           id == N::LIFE_BONUS_NOTIF_ID_TEST_VARIANT_3;
}

TEST(SimulatedTime, FramesAloneTurnTheHourlyBonusOver) {
    // Collected 59 minutes before the start: a minute of frames at the main menu makes it ready.
    SimulatedRun run;
    // Stays empty until the bonus is seen ready, which tells "not yet" apart from a time of zero.
    std::optional<double> readyAt;
    bool collectedAtStart = false;
    bool prepared = false;
    run.everyFrame = [&](DesktopGame& game) {
        engine::Engine& engine = game.engine();
        // The first frame sets the scene, since the game must be up before its stored bonus time
        // can be changed.
        if (!prepared) {
            prepared = true;
            CollectedBonusAgo(minutes(59));
            collectedAtStart = LifeBonusController::getBonusState() == Bonus::BonusCollected;
        }
        PressContinue(engine);
        if (!readyAt && LifeBonusController::getBonusState() == Bonus::BonusNotCollected)
            readyAt = SimulatedSeconds(engine);
        // The second condition ends a run in which the bonus stays away. readyAt is then still
        // empty and the assertion after the run reports it.
        if (readyAt || SimulatedSeconds(engine) > 300) engine.Quit();
    };
    // About 60 simulated seconds have to pass in under 30 real ones, which could not happen if
    // frames were paced by the wall clock.
    const auto wallStart = std::chrono::steady_clock::now();
    ASSERT_EQ(run.Run(), 0);
    EXPECT_TRUE(collectedAtStart);
    ASSERT_TRUE(readyAt) << "the bonus did not come back within five simulated minutes";
    // The countdown gives the bonus in its last second, and looks twice a second.
    EXPECT_GE(*readyAt, 59.0) << "ready before its hour was up";
    EXPECT_LE(*readyAt, 60.0) << "the countdown lags the simulated clock";
    EXPECT_LT(std::chrono::steady_clock::now() - wallStart, seconds(30))
        << "simulated frames wait for the wall clock";
}

TEST(SimulatedTime, AnHourAwayBringsTheBonusNotification) {
    // The bot plays a minute after collecting the bonus, leaves for an hour and comes back.
    SimulatedRun run;
    run.options.autoplay = 1000;
    run.options.sessionMinutes = 1;
    // The session ends at minute 1 and the gap at minute 62, so a notification due at minute 60
    // falls inside the time away.
    run.options.gapMinutes = 61;
    // 1 + 61 + 2 = 64 minutes, given in days (about 0.044): the first session, the gap and two
    // minutes after the return.
    run.options.days = (1 + 61 + 2) / 1440.0;
    bool collectedInFirstSession = true;
    bool prepared = false;
    run.everyFrame = [&](DesktopGame& game) {
        const double t = SimulatedSeconds(game.engine());
        if (!prepared) {
            prepared = true;
            CollectedBonusAgo(minutes(0));
        }
        const bool collected = LifeBonusController::getBonusState() == Bonus::BonusCollected;
        // Looks at the first minute alone, because the bonus rightly turns over during the gap.
        if (t < 60 && !collected) collectedInFirstSession = false;
    };
    std::vector<engine::ScheduledNotifications::Notification> shown;
    // Copied while the game is still there, because the host can't be asked once Run has returned.
    run.afterRun = [&](DesktopGame& game) { shown = game.host().shownNotifications(); };
    ASSERT_EQ(run.Run(), 0);

    EXPECT_TRUE(collectedInFirstSession);
    int bonusNotifications = 0;
    for (const auto& n : shown) {
        if (!IsBonusNotification(n.id)) continue;
        ++bonusNotifications;
        const auto due =
            std::chrono::duration<double>(n.due.time_since_epoch()).count() - SimulatedRun::startTime;
        // The 70 seconds allow for the first session: a due time counted from leaving at 60
        // seconds would be 3660, which is within 3530 to 3670.
        EXPECT_NEAR(due, 3600, 70) << "the bonus notification is due an hour after the collect";
    }
    EXPECT_EQ(bonusNotifications, 1) << "shown while the player was away";
}

struct TeaserCase {
    const char* name;
    double gapDays;
    bool restart;  // the game is closed and started again after the gap, instead of paused
    bool shown;
};

void PrintTo(const TeaserCase& c, std::ostream* os) {
    *os << c.name;
}

class AnswerTeaser : public ::testing::TestWithParam<TeaserCase> {};

// Leaves the game in one of two ways, by a pause within one run or by a second run on the same
// data folder, and counts the teasers shown by the end.
TEST_P(AnswerTeaser, ComesThreeSimulatedDaysAfterLeaving) {
    const TeaserCase& c = GetParam();
    SimulatedRun run;
    run.options.autoplay = 1000;
    std::vector<engine::ScheduledNotifications::Notification> shown;
    double leftAt = 0;
    run.afterRun = [&](DesktopGame& game) {
        shown = game.host().shownNotifications();
        leftAt = game.engine().clock().SecondsSinceEpoch();
    };
    if (c.restart) {
        run.options.autoplay = 3;
        ASSERT_EQ(run.Run(), 0);
        // Nothing may have come due in the first run, or the second could not be credited with the
        // teaser.
        ASSERT_TRUE(shown.empty());
        // Started again after the gap: the kept notifications that came due show at once.
        run.options.startTime = static_cast<int64_t>(leftAt + c.gapDays * 86400);
        run.options.autoplay = 0;
        // afterRun sets leftAt again at the end of the second run, so the moment the first run was
        // left is kept aside and put back.
        const double firstLeftAt = leftAt;
        ASSERT_EQ(run.Run(), 0);
        leftAt = firstLeftAt;
    } else {
        run.options.sessionMinutes = 2;
        run.options.gapMinutes = c.gapDays * 1440;
        // The two-minute session, the gap in minutes and half a minute after the return, turned
        // into days. For 3.01 days that is 2 + 4334.4 + 0.5 = 4336.9 minutes.
        run.options.days = (2 + c.gapDays * 1440 + 0.5) / 1440;
        ASSERT_EQ(run.Run(), 0);
        // The player left when the two-minute session ended. The value from afterRun is the end of
        // the whole run, gap included, and would be days too late.
        leftAt = SimulatedRun::startTime + 120;
    }
    int teasers = 0;
    for (const auto& n : shown) {
        if (n.id != NotificationsController::LAST_QUESTION_ANSWER_NOTIF_ID) continue;
        ++teasers;
        EXPECT_FALSE(n.text.empty());
        const double due = std::chrono::duration<double>(n.due.time_since_epoch()).count();
        // Three days are 259200 seconds, and the due time may stray from that by 5.
        EXPECT_NEAR(due - leftAt, 3 * 86400, 5) << "due three days after the game was left";
    }
    // In the two-day cases the loop finds no teaser to look into, so this count is what judges
    // them.
    EXPECT_EQ(teasers, c.shown ? 1 : 0);
}

// The names become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gaps, AnswerTeaser,
                         ::testing::Values(TeaserCase{"DueWhileAway", 3.01, false, true},
                                           TeaserCase{"NotAfterTwoDaysAway", 2, false, false},
                                           TeaserCase{"AtTheNextStart", 3.01, true, true},
                                           TeaserCase{"NotAtAStartTwoDaysOn", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IdleFrames, AGameAtTheMenuSleepsInsteadOfSpinning) {
    // Real time at the phone's full size: the frame loop keeps to the frame rate when idle.
    SimulatedRun run;
    // The constructor sets up a fast run with a fixed start, so both have to be undone to get real
    // time.
    run.options.fast = false;
    run.options.startTime.reset();
    run.options.screenWidth = 1080;
    run.options.screenHeight = 2340;
    std::optional<std::chrono::steady_clock::time_point> menuSince;
    double cpuAtMenu = 0;
    // Stays at -1 if no measurement was made, which the assertion after the run turns into a
    // failure.
    double cpuShare = -1;
    // User plus system time of the whole process, so work on other threads counts as well.
    auto cpuSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    run.everyFrame = [&](DesktopGame& game) {
        PressContinue(game.engine());
        const auto now = std::chrono::steady_clock::now();
        // Measured once the menu's entry has played.
        if (!menuSince && AtMainMenu()) menuSince = now + seconds(1);
        // menuSince lies a second ahead when it is set, so frames go by unmeasured until that
        // moment has passed.
        if (!menuSince || now < *menuSince) return;
        if (cpuAtMenu == 0) cpuAtMenu = cpuSeconds();
        if (now - *menuSince >= seconds(2)) {
            // Processor seconds over real seconds: 0.2 spent in 2 seconds gives 0.1, a tenth of
            // one core.
            cpuShare = (cpuSeconds() - cpuAtMenu) / std::chrono::duration<double>(now - *menuSince).count();
            game.engine().Quit();
        }
        if (game.engine().time().unscaledTime() > 60) game.engine().Quit();
    };
    ASSERT_EQ(run.Run(), 0);
    ASSERT_GE(cpuShare, 0) << "the main menu was not reached";
    EXPECT_LT(cpuShare, 0.5) << "an idle game uses " << cpuShare * 100 << "% of a core";
}

}  // namespace
