#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the command line asks of the desktop game.
struct GameOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;  // the packed files; empty: found next to the game
    std::string language;             // empty: the host settings' or the system's
    std::string contentBase;          // replaces the base of every content address; empty: as packed
    bool developerMode = false;
    bool headless = false;
    int screenWidth = 1080;
    int screenHeight = 2340;
    std::filesystem::path screenshot;  // reach the main menu, save what the player sees, quit
    std::optional<int> autoplay;       // questions the bot plays
    std::filesystem::path screenshotDir;
    bool keepSharedPictures = true;  // false: shares and saves reach the host, no picture is kept
    double correctRate = 0.7;        // share of the bot's answers that are right
    double streakVideoRate = 0.5;    // share of in-a-row dialogs whose video offer the bot takes
    double askFriendRate = 0.05;     // share of questions on which the bot asks a friend
    double shareFunFactRate = 0.05;  // share of fun facts the bot shares
    uint32_t seed = 0;
    // Simulated time (headless only): each frame moves the game's clock and its date by one frame
    // without waiting, from startTime (seconds since the epoch; absent: the time at start).
    bool fast = false;
    std::optional<int64_t> startTime;
    // Simulated time: a web request ends this long after it was sent, or after a time drawn
    // between this and webLatencyMaxSeconds when that is given.
    double webLatencySeconds = 0.1;
    std::optional<double> webLatencyMaxSeconds;
    double days = 0;                       // the bot stops after this many simulated days; 0: no limit
    std::optional<double> sessionMinutes;  // simulated play per session; absent: one session
    double gapMinutes = 0;                 // simulated time away between sessions
    double hintRate = 0.07;                // share of questions on which the bot uses a hint it has
    double videoRate = 1;                  // share of video offers the bot takes, in-a-row ones apart
    double shopRate = 0;                   // share of main-menu visits that open the shop
    double skipRate = 0.05;                // share of questions the bot skips
    double videoCloseRate = 0;             // share of rewarded videos it closes early
    double answerSeconds = 0;              // its mean answer time after reading; 0: at once
    double readingCharsPerSecond = 15;     // its reading speed
    double sessionSpread = 0;              // log-normal spread of its session lengths; 0: fixed
    double gapSpread = 0;                  // and of its gaps
    bool dayPattern = false;               // its returns wait out the night
    // The bot's chance of not coming back after a session (AutoPlayer::Options::Churn).
    double churnBase = 0;
    double churnPerEmptyEnd = 0;
    double churnPerAd = 0;
    double churnPerWrongStreak = 0;
    // Away for at least this many hours, the bot finds the game ended by the system, as a phone
    // ends an app left in the back: it starts again cold (loading screen, entry interstitial).
    // 0: never.
    double coldStartHours = 0;

    // What the bot keeps over a cold start, for the start that follows one.
    struct BotCarry {
        int finishedAtFirstStart = -1;  // questions finished before the bot's first start
        int sessions = 0;
        int emptyEnds = 0;     // sessions ended with no lives
        double startedAt = 0;  // the clock at the bot's first start
        int coldStarts = 0;
    };
    std::optional<BotCarry> botCarry;

    // The data folder when none is given: $XDG_DATA_HOME/trivia-trail, else ~/.local/share/trivia-trail.
    static std::filesystem::path DefaultDataDir();
    // The packed files of the game at `executable`: share/trivia-trail beside its bin/ when
    // installed, the source tree's assets/ for a game of the build tree; empty when neither.
    static std::filesystem::path DefaultAssetsDir(const std::filesystem::path& executable);
    // Whether a folder holds the game's packed files.
    static bool IsAssetsDir(const std::filesystem::path& folder);
};
