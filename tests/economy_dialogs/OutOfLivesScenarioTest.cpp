#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "economy/LifeBonusController.h"
#include "economy_dialogs/DialogsGame.h"
#include "foundation/DateTimeUtils.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

// A player with one life left plays wrong answers into 0 lives; the out-of-lives dialog offers a
// video, the host plays it to the end, and play goes on with five lives.
TEST(OutOfLivesScenario, ThePlayerGetsOutOfZeroLivesThroughAWatchedVideoAndPlaysOn) {
    DialogsGame g;
    // The hourly bonus is taken: the video is the only way on.
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now());
    g.played.host.OnCall("PlayVideoAds", [](ScriptedHost& h, const engine::HostArgs&) {
        h.Send("VideoAdFinished", "true");
        return std::optional<engine::HostValue>{};
    });
    Hint_Life_Skip_Controller::ChangeNumberOfLives(1 - Hint_Life_Skip_Controller::ReturnNumberOfLives());

    AutoPlayer bot(g.played.game.engine(),
                   {.questions = 3, .correctRate = 0, .timeOutRate = 0, .skipRate = 0, .hintRate = 0});
    bool reachedZero = false, dialogSeen = false;
    int mostLives = 0;
    for (double t = 0; t < 240 && bot.Act(); t += GameHarness::frameSeconds) {
        g.played.game.Frame();
        const int lives = Hint_Life_Skip_Controller::ReturnNumberOfLives();
        reachedZero = reachedZero || lives == 0;
        if (reachedZero) mostLives = std::max(mostLives, lives);
        dialogSeen = dialogSeen || g.IsShown(DialogMode::AndroidHintTestNotEnoughLives);
    }
    EXPECT_TRUE(reachedZero);
    EXPECT_TRUE(dialogSeen);
    // Three wrong picks a question: the player may run dry more than once.
    const std::vector<std::string> videos = g.FirstArgs("PlayVideoAds");
    ASSERT_FALSE(videos.empty());
    for (const std::string& video : videos) EXPECT_EQ(video, "dlg_nomore_liv_fb_test");
    EXPECT_EQ(mostLives, 5) << "five lives from none";
    EXPECT_EQ(bot.questionsPlayed(), 3) << "play went on after the dialog";
    EXPECT_LT(Hint_Life_Skip_Controller::ReturnNumberOfLives(), 5) << "the new lives were played";
}

// Without a video or a bonus to offer, the bot stops at the dialog as a player would leave.
TEST(OutOfLivesScenario, WithNothingOfferedTheBotStopsAtTheDialog) {
    DialogsGame g;
    g.videoReady = false;
    LifeBonusController::setBonusState(LifeBonusController::BonusState::BonusCollected);
    DateTimeUtils::StoreDateTimeInPlayerPrefs(LifeBonusController::LAST_COLLECTED_BOUNUS_TIME_PREFS_KEY,
                                              DateTimeUtils::Now());
    Hint_Life_Skip_Controller::ChangeNumberOfLives(-Hint_Life_Skip_Controller::ReturnNumberOfLives());
    AutoPlayer bot(g.played.game.engine(), {.questions = 3, .correctRate = 0});
    double t = 0;
    for (; t < 60 && bot.Act(); t += GameHarness::frameSeconds) g.played.game.Frame();
    EXPECT_LT(t, 60) << "the bot gave up";
    EXPECT_TRUE(g.IsShown(DialogMode::AndroidHintTestNotEnoughLives));
    EXPECT_EQ(bot.questionsPlayed(), 0);
}

}  // namespace
