// The one-time gift of lives for a player the host expects to leave, from the host's message
// to the lives on the next return.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "economy/ChurnGiftController.h"
#include "economy/ChurnRewardAppNotif.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "support/PlayedGame.h"
#include "support/TempFolder.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using Gift = ChurnGiftController;
// Scene path of the notice as a whole. The tests ask whether it is shown to tell a running gift
// from one that is waiting or already used up.
const std::string notice = "Overlays/ChurnRewardAppNotif/Notice";
const std::string shownCount = "Overlays/ChurnRewardAppNotif/Notice/Heart/NumberOfLives";

int32_t Lives() {
    return Hint_Life_Skip_Controller::ReturnNumberOfLives();
}

class ChurnGift : public ::testing::Test {
protected:
    void Pause() { played.game.engine().SendApplicationPause(true); }
    void Resume() { played.game.engine().SendApplicationPause(false); }
    void Grant() {
        played.host.Send("GrantChurnGift");
        played.game.Frame();
    }
    // The default of -1 sets a key that was never written apart from a stored 0, so an expectation
    // of 0 also shows that the flag was written and then cleared.
    int StoredInt(const std::string& key) { return played.game.engine().store().GetInt(key, -1); }
    // Counts only the calls whose first argument is 1002, so other notifications scheduled through
    // the same host method do not disturb the count.
    int RemindersScheduled() const {
        int reminders = 0;
        for (const auto& call : played.host.CallsTo("SqueduleNotif"))
            if (std::get<int32_t>(call.args.at(0)) == 1002) ++reminders;
        return reminders;
    }
    // From the return: the notice slides in, a life every 0.2 s from 1 s on, ten in all, and
    // the notice slides out 1 s after the last.
    void ExpectPaidFrom(int32_t before) {
        // Times add up from the call, so call this with no frames run since the return. The stops
        // are at 0.5, 1.05, 1.25, 2.85, 3.45 and 4.45 s. Lives fall due at 1.0, 1.2 and so on to
        // 1.0 + 9 * 0.2 = 2.8 s, and the notice leaves from 3.8 s, so each stop lies clear of a
        // change.
        played.game.Advance(0.5);
        EXPECT_TRUE(played.game.Shown(notice));
        EXPECT_EQ(Lives(), before) << "nothing is paid in the first second";
        EXPECT_EQ(played.game.TextOf(shownCount), std::to_string(before));
        played.game.Advance(0.55);
        EXPECT_EQ(Lives(), before + 1);
        played.game.Advance(0.2);
        EXPECT_EQ(Lives(), before + 2);
        played.game.Advance(8 * 0.2);
        EXPECT_EQ(Lives(), before + 10);
        // Saves a picture only when the variable is set, at the moment when the tenth life is in
        // and the notice is still up.
        if (const char* keep = std::getenv("TT_KEEP_SCREENSHOTS"))
            engine::Screenshot::SaveScreen(
                played.game.engine(), (std::filesystem::path(keep) / "churn_reward_notice.png").string());
        EXPECT_EQ(played.game.TextOf(shownCount), std::to_string(before + 10));
        played.game.Advance(0.6);
        EXPECT_EQ(Lives(), before + 10) << "ten lives, no more";
        EXPECT_TRUE(played.game.Shown(notice)) << "the notice stays a second after the last life";
        played.game.Advance(1.0);
        EXPECT_FALSE(played.game.Shown(notice));
    }

    PlayedGame played;
};

TEST_F(ChurnGift, GrantedWhilePlayingItIsPaidOnTheNextReturnOnce) {
    played.Start();
    played.ReachMainMenu();
    const int32_t before = Lives();

    Grant();
    EXPECT_EQ(StoredInt(Gift::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY), 1);
    played.game.Advance(2);
    EXPECT_FALSE(played.game.Shown(notice)) << "nothing shows while playing";
    EXPECT_EQ(Lives(), before);

    Pause();
    EXPECT_EQ(RemindersScheduled(), 1) << "the one-hour reminder";
    // The pause hands the gift from one stored flag to the other: the wish to grant is cleared and
    // the award is armed for the return.
    EXPECT_EQ(StoredInt(Gift::GRANT_CHURN_GIFT_ON_PAUSE_PREFS_KEY), 0);
    EXPECT_EQ(StoredInt(Gift::AWARD_USER_WITH_GIFT_PREFS_KEY), 1);

    Resume();
    // Read with no frame run since the return, so the flag is cleared before the first life is
    // paid and cannot arm a second payment.
    EXPECT_EQ(StoredInt(Gift::AWARD_USER_WITH_GIFT_PREFS_KEY), 0);
    ExpectPaidFrom(before);

    // A second grant, and more stays in the background: nothing more.
    Grant();
    Pause();
    Resume();
    // Three seconds would cover a whole second payment, whose last life falls due at 2.8 s, and
    // its notice would still be up.
    played.game.Advance(3);
    EXPECT_FALSE(played.game.Shown(notice));
    EXPECT_EQ(Lives(), before + 10);
    EXPECT_EQ(RemindersScheduled(), 1);
}

TEST_F(ChurnGift, AReturnBehindTheLoadingScreenLeavesItArmedUntilTheScreenGoes) {
    played.Start();
    ASSERT_TRUE(played.RunUntil([&] { return played.ContinueShown(); }));
    Grant();
    Pause();
    Resume();
    // Longer than the one second before a first life, so a payment that ignored the loading screen
    // would already have used up the flag.
    played.game.Advance(1.5);
    EXPECT_EQ(StoredInt(Gift::AWARD_USER_WITH_GIFT_PREFS_KEY), 1) << "still armed";

    const int32_t before = Lives();
    played.PressContinue();
    // Stops as soon as the loading screen is gone, which is the moment ExpectPaidFrom counts from
    // here in place of the return.
    ASSERT_TRUE(played.RunUntil([&] { return !played.LoadingScreenShown(); }));
    EXPECT_EQ(StoredInt(Gift::AWARD_USER_WITH_GIFT_PREFS_KEY), 0);
    ExpectPaidFrom(before);
}

TEST(ChurnGiftAcrossRuns, ClosedWithoutAPauseItIsPaidAtTheNextStart) {
    TempFolder folder;
    PlayedGame::Options options;
    // Both games use this data folder, so what the first one stores is there for the second. The
    // folder is declared before them and so outlives both.
    options.harness.dataFolder = folder.path() / "data";
    {
        PlayedGame first(options);
        first.Start();
        first.ReachMainMenu();
        first.host.Send("GrantChurnGift");
        first.game.Frame();
    }  // the services are switched off as the game ends

    PlayedGame second(options);
    // Looked at before Start, and no pause was ever sent: ending the first game was enough to arm
    // the award.
    EXPECT_EQ(second.game.engine().store().GetInt(Gift::AWARD_USER_WITH_GIFT_PREFS_KEY), 1);
    second.Start();
    second.ReachMainMenu();
    const int32_t before = Lives();
    // Three seconds in all, 0.2 s past the tenth life at 2.8 s.
    second.game.Advance(1.2 + 9 * 0.2);
    EXPECT_EQ(Lives(), before + 10);
    EXPECT_EQ(second.game.engine().store().GetInt(Gift::AWARD_USER_WITH_GIFT_PREFS_KEY), 0);
}

}  // namespace
