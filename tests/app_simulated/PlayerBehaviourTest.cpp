// The bot behaves as people do when asked: it reads and thinks before answering, closes some
// videos early, and comes back in the morning rather than at night.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app_simulated/SimulatedRun.h"

namespace {

// Takes t as seconds from a midnight and drops whole days: 90000 s leaves 3600 s, which is hour 1.
int HourOf(double t) {
    return static_cast<int>(std::fmod(t, 86400) / 3600);
}

TEST(PlayerBehaviour, AnAnswerComesAfterReadingAndWithinTheClock) {
    struct Case {
        double answerSeconds;
        double readingSpeed;
        double shortestGap, longestGap;  // between one question's outcome and the next one's
    };
    // At one character a second every question takes the longest think, 25 s, and still beats its clock.
    for (const Case& c : {Case{0, 15, 0, 20}, Case{5, 1, 25, 60}}) {
        SCOPED_TRACE(c.answerSeconds);
        SimulatedRun run;
        run.options.autoplay = 6;
        // Hints, skips, wrong answers and questions to friends are all switched off, so the gaps
        // measure reading and thinking, not other actions.
        run.options.correctRate = 1;
        run.options.hintRate = 0;
        run.options.skipRate = 0;
        run.options.askFriendRate = 0;
        run.options.answerSeconds = c.answerSeconds;
        run.options.readingCharsPerSecond = c.readingSpeed;
        ASSERT_EQ(run.Run(), 0);
        std::vector<double> finished;
        for (const BotLogLine& line : run.BotLog())
            if (line.event() == "question") {
                EXPECT_EQ(line.Text("outcome"), "right");
                finished.push_back(line.Number("t"));
            }
        ASSERT_EQ(finished.size(), 6u);
        // Starts at the second outcome, as the first has none before it: six questions give five
        // gaps.
        for (size_t i = 1; i < finished.size(); ++i) {
            EXPECT_GE(finished[i] - finished[i - 1], c.shortestGap) << i;
            EXPECT_LE(finished[i] - finished[i - 1], c.longestGap) << i;
        }
    }
}

TEST(PlayerBehaviour, AVideoClosedEarlyIsNotWatchedAndPaysNothing) {
    // Rates of 0 and 1 leave nothing to chance, so the counts below can be exact.
    for (double closeRate : {0.0, 1.0}) {
        SCOPED_TRACE(closeRate);
        SimulatedRun run;
        run.options.autoplay = 12;
        run.options.correctRate = 1;
        run.options.hintRate = 0;
        run.options.askFriendRate = 0;
        run.options.streakVideoRate = 1;
        run.options.videoCloseRate = closeRate;
        run.hostSettings = R"({"network": "localNetwork"})";
        ASSERT_EQ(run.Run(), 0);
        int videos = 0, watched = 0, paidByVideo = 0;
        for (const BotLogLine& line : run.BotLog()) {
            if (line.event() == "video") {
                ++videos;
                watched += line.Text("watched") == "true";
            }
            if ((line.event() == "lives" || line.event() == "hints") && line.Number("delta") > 0)
                paidByVideo += line.Text("source") == "video";
        }
        // Without a single video the comparison of counts below would hold as 0 and 0.
        ASSERT_GT(videos, 0);
        EXPECT_EQ(watched, closeRate > 0 ? 0 : videos);
        // Lives and hints may still come from other sources; only those filed under the video must
        // be missing when it was closed early.
        EXPECT_EQ(paidByVideo > 0, closeRate == 0);
        EXPECT_EQ(run.HostLogLinesWith(R"("name": "VideoAdFinished", "arguments": ["false"])"),
                  closeRate > 0 ? videos : 0);
    }
}

TEST(PlayerBehaviour, WithTheDaysPatternNobodyComesBackAtNight) {
    for (bool dayPattern : {false, true}) {
        SCOPED_TRACE(dayPattern);
        SimulatedRun run;
        // Far more questions than fit into a day, so that the day's end stops the run.
        run.options.autoplay = 100000;
        run.options.days = 1;
        run.options.sessionMinutes = 2;
        run.options.gapMinutes = 90;
        run.options.gapSpread = 0.5;
        run.options.dayPattern = dayPattern;
        run.options.correctRate = 0.9;
        ASSERT_EQ(run.Run(), 0);
        int nightStarts = 0;
        double longestGap = 0, lastEnd = 0;
        for (const BotLogLine& line : run.BotLog()) {
            if (line.event() == "session_start") {
                const int hour = HourOf(line.Number("t"));
                // The first session begins with the run itself, whatever the hour, so only returns
                // are counted. Night is from 23:00 up to 7:00.
                nightStarts += line.Number("session") > 1 && (hour >= 23 || hour < 7);
                // lastEnd stays 0 until a session has ended, so no gap is measured before the
                // first one.
                if (lastEnd > 0) longestGap = std::max(longestGap, line.Number("t") - lastEnd);
            }
            if (line.event() == "session_end") lastEnd = line.Number("t");
        }
        // Compared both ways: without the pattern some sessions must begin at night, which proves
        // that the run does reach those hours.
        EXPECT_EQ(nightStarts == 0, dayPattern) << nightStarts << " sessions began at night";
        // A gap that spans 23:00 to 7:00 is longer than eight hours, while the usual one is set to
        // 90 minutes.
        EXPECT_EQ(longestGap > 8 * 3600, dayPattern) << "the night's gap: " << longestGap << " s";
    }
}

TEST(PlayerBehaviour, AfterALongGapTheGameStartsAgainColdAndThePlayerGoesOn) {
    // The gap is 300 minutes, five hours. A limit of 4 hours is passed by it and one of 6 is not,
    // so the two runs differ in this value alone.
    auto awayFiveHours = [](SimulatedRun& run, double coldStartHours) {
        run.options.autoplay = 12;
        run.options.sessionMinutes = 1.5;
        run.options.gapMinutes = 300;
        run.options.correctRate = 1;
        run.options.coldStartHours = coldStartHours;
        return run.Run();
    };
    SimulatedRun run;
    ASSERT_EQ(awayFiveHours(run, 4), 0);
    int coldStarts = 0, questions = 0, lastSession = 0, lastNumber = 0;
    double lastTime = 0;
    for (const BotLogLine& line : run.BotLog()) {
        coldStarts += line.event() == "cold_start";
        EXPECT_GE(line.Number("t"), lastTime) << "one log, in the order of time";
        EXPECT_GE(line.Number("session"), lastSession) << "sessions go on counting";
        lastTime = line.Number("t");
        lastSession = static_cast<int>(line.Number("session"));
        if (line.event() == "question") {
            ++questions;
            // Numbers must rise across a cold start but need not follow one another directly; the
            // count of 12 is checked apart from them.
            EXPECT_GT(line.Number("number"), lastNumber) << "the series goes on where it was";
            lastNumber = static_cast<int>(line.Number("number"));
        }
    }
    EXPECT_GE(coldStarts, 1);
    EXPECT_EQ(questions, 12) << "the questions asked are played once over all the starts";
    // The first start is not logged as a cold one, hence the 1 added to them.
    EXPECT_EQ(run.HostLogLinesWith("\"FrontHasStarted\""), coldStarts + 1) << "each start is a new game";

    SimulatedRun warm;
    ASSERT_EQ(awayFiveHours(warm, 6), 0);
    EXPECT_EQ(warm.HostLogLinesWith("\"FrontHasStarted\""), 1) << "without cold starts, one game";
}

}  // namespace
