// The bot's log of a simulated run: the same seed gives the same log, and its figures agree
// with the game's store and the host's log.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app_simulated/SimulatedRun.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"

namespace {

using K = PlayerPrefsKeys;

// A player who comes back every half hour for a few minutes, shops, uses hints and watches videos.
void Profile(SimulatedRun& run, uint32_t seed) {
    // Tests call this first and then set the options they want different, so a later assignment
    // wins over the profile.
    run.options.seed = seed;
    // Number of questions to play, which the tests below find again as 40 question lines.
    run.options.autoplay = 40;
    run.options.correctRate = 0.6;
    // Sessions this short cannot hold all 40 questions, so the log has to contain a second one.
    run.options.sessionMinutes = 3;
    run.options.gapMinutes = 30;
    run.options.hintRate = 0.3;
    run.options.shopRate = 0.5;
    run.options.videoRate = 0.7;
    // Online without a content server: videos are offered, the packed questions are played.
    run.hostSettings = R"({"network": "localNetwork"})";
}

TEST(BotLog, TheSameSeedGivesTheSameLogByteForByte) {
    SimulatedRun first, second, other;
    Profile(first, 21);
    Profile(second, 21);
    Profile(other, 22);
    ASSERT_EQ(first.Run(), 0);
    ASSERT_EQ(second.Run(), 0);
    ASSERT_EQ(other.Run(), 0);

    const std::string log = first.BotLogText();
    EXPECT_EQ(second.BotLogText(), log);
    EXPECT_NE(other.BotLogText(), log) << "another seed plays another game";
    int questions = 0, sessions = 0;
    for (const BotLogLine& line : first.BotLog()) {
        // The comparison adds 1 or 0, so each line is counted without a branch.
        questions += line.event() == "question";
        sessions += line.event() == "session_start";
    }
    EXPECT_EQ(questions, 40);
    EXPECT_GE(sessions, 2);
}

// Replays the log line by line with totals of its own that start at zero, then compares them with
// the store and the host's log. An error in one line therefore shows at that line, and a line left
// out shows in the next count or at the end.
TEST(BotLog, ItsFiguresAgreeWithTheStoreAndTheHost) {
    SimulatedRun run;
    Profile(run, 5);
    run.options.correctRate = 0.4;  // lives run out now and then
    std::map<std::string, int> stored;
    // The store is read from inside the run, where the game is at hand. `stored` is captured by
    // reference and filled before Run returns.
    run.afterRun = [&](DesktopGame& game) {
        const engine::Store& store = game.engine().store();
        for (const std::string& key :
             {K::LIVES_NUMBER_KEY, K::HINT_NUMBER_KEY, K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS,
              K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS, K::NUM_OF_SKIPED_QUESTIONS,
              K::NUM_OF_TIMED_OUT_QUESTIONS})
            stored[key] = store.GetInt(key);
    };
    ASSERT_EQ(run.Run(), 0);

    std::map<std::string, int> events, outcomes;
    int lives = 0, hints = 0, lastNumber = 0, session = 0;
    double lastTime = 0;
    bool sessionOpen = false, justEmptied = false;
    for (const BotLogLine& line : run.BotLog()) {
        const std::string& event = line.event();
        ++events[event];
        // Several lines may carry the same time, so equal is allowed and only going back is not.
        EXPECT_GE(line.Number("t"), lastTime) << "lines in the order they happened";
        lastTime = line.Number("t");
        if (event == "session_start") {
            EXPECT_FALSE(sessionOpen);
            // Sessions count from 1 without gaps, and one may start only after the last has ended.
            EXPECT_EQ(line.Number("session"), ++session);
            sessionOpen = true;
        } else {
            EXPECT_TRUE(sessionOpen) << event << " outside a session";
            EXPECT_EQ(line.Number("session"), session);
        }
        // Cleared after the checks above, so the session_end line still counts as inside its own
        // session.
        if (event == "session_end") sessionOpen = false;
        // The flag lives for one line. A loss that brings the lives from 1 to 0 sets it, the next
        // line may be lives_empty, and any other line in between clears it.
        if (event == "lives_empty") {
            EXPECT_TRUE(justEmptied) << "lives_empty follows the loss of the last life";
        }
        justEmptied = false;
        if (event == "lives" || event == "hints") {
            // Both kinds of line share one check. The counts begin at 0, so whatever the player
            // starts with must be logged as a gain too.
            int& count = event == "lives" ? lives : hints;
            const int delta = static_cast<int>(line.Number("delta"));
            EXPECT_NE(delta, 0);
            count += delta;
            // The field with the event's own name holds the new total: after 5 lives a line with
            // delta -1 must say 4.
            EXPECT_EQ(line.Number(event), count) << "each count follows from the one before";
            EXPECT_TRUE(line.Has(delta > 0 ? "source" : "cause"));
            EXPECT_NE(line.Text(delta > 0 ? "source" : "cause"), "") << event;
            justEmptied = event == "lives" && count == 0 && delta < 0;
        }
        if (event == "question") {
            EXPECT_EQ(line.Number("number"), ++lastNumber) << "each question once, in the schedule's order";
            ++outcomes[line.Text("outcome")];
            EXPECT_NE(line.Text("kind"), "");
        }
    }
    EXPECT_FALSE(sessionOpen) << "the last session is closed";
    EXPECT_EQ(lives, stored[K::LIVES_NUMBER_KEY]);
    EXPECT_EQ(hints, stored[K::HINT_NUMBER_KEY]);
    // An outcome that never came up reads as 0 through operator[], which is the figure to compare.
    EXPECT_EQ(outcomes["right"], stored[K::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS]);
    EXPECT_EQ(outcomes["wrong"], stored[K::NUM_OF_INCORRECTLY_ANSWERED_QUESTIONS]);
    EXPECT_EQ(outcomes["skipped"], stored[K::NUM_OF_SKIPED_QUESTIONS]);
    EXPECT_EQ(outcomes["timeout"], stored[K::NUM_OF_TIMED_OUT_QUESTIONS]);
    EXPECT_EQ(events["question"], 40);
    // The host shows what the bot saw.
    EXPECT_EQ(events["interstitial"],
              run.HostLogLinesWith(R"("name": "InterstitialOpened", "arguments": ["true"])"));
    EXPECT_EQ(events["video"], run.HostLogLinesWith(R"("name": "VideoPlayBackStared")"));
    // The equalities above would also hold if nothing had happened on either side, so this makes
    // sure there was something to compare.
    EXPECT_GT(events["interstitial"], 0);
    EXPECT_GT(events["hints"], 1) << "hints were used";
}

TEST(BotLog, APlayerWhoChurnsComesBackNoMore) {
    struct Case {
        const char* name;
        double base, perAd;
        bool churns;
    };
    // In the second case the base chance is 0, so only an ad seen in the first session can bring
    // it to 1. The third case shows that the player does return when nothing drives him off.
    for (const Case& c : {Case{"certain churn", 1, 0, true}, Case{"the entry interstitial's ad", 0, 1, true},
                          Case{"no churn", 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        SimulatedRun run;
        Profile(run, 9);
        run.options.autoplay = 200;
        // Six hours with an hour between sessions leave room for several, so a single session
        // means that the player left.
        run.options.days = 0.25;
        run.options.gapMinutes = 60;
        run.options.churnBase = c.base;
        run.options.churnPerAd = c.perAd;
        ASSERT_EQ(run.Run(), 0);
        int sessions = 0, churned = 0;
        for (const BotLogLine& line : run.BotLog()) {
            sessions += line.event() == "session_start";
            if (line.event() != "churned") continue;
            ++churned;
            EXPECT_EQ(line.Number("chance"), 1);
            EXPECT_EQ(line.Number("session"), 1);
        }
        EXPECT_EQ(churned, c.churns ? 1 : 0);
        EXPECT_EQ(sessions == 1, c.churns) << sessions << " sessions";
    }
}

TEST(BotLog, WhatAnInARowVideoPaysIsFiledUnderTheVideo) {
    struct Case {
        double streakVideoRate;
        const char* paidBy;
    };
    for (const Case& c : {Case{1, "video"}, Case{0, "streak"}}) {
        SCOPED_TRACE(c.paidBy);
        SimulatedRun run;
        run.options.seed = 3;
        run.options.autoplay = 12;
        // Right answers alone build up the rows, and with hints and friends switched off less else
        // happens in the log.
        run.options.correctRate = 1;
        run.options.hintRate = 0;
        run.options.askFriendRate = 0;
        run.options.streakVideoRate = c.streakVideoRate;
        run.hostSettings = R"({"network": "localNetwork"})";
        ASSERT_EQ(run.Run(), 0);
        int streakVideos = 0;
        std::map<std::string, int> gains;
        for (const BotLogLine& line : run.BotLog()) {
            // Only videos watched to the end count, picked out by the part of the placement name
            // that the in-a-row offers share.
            if (line.event() == "video" && line.Text("watched") == "true" &&
                line.Text("placement").find("IN_ROW") != std::string::npos)
                ++streakVideos;
            // Counts the lines with a gain, not the amounts, under the source each one names.
            if ((line.event() == "lives" || line.event() == "hints") && line.Number("delta") > 0)
                ++gains[line.Text("source")];
        }
        EXPECT_EQ(streakVideos > 0, c.streakVideoRate > 0);
        EXPECT_GT(gains[c.paidBy], 0);
        if (c.streakVideoRate > 0) EXPECT_EQ(gains["streak"], 0) << "every in-a-row reward came by a video";
    }
}

}  // namespace
