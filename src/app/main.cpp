/*
 * Turns the command line into a GameOptions and hands it to DesktopGame::PlayThrough, whose result
 * becomes the exit code. Each option is checked by itself during parsing; the rules between
 * options, and the defaults that depend on others, follow once all values are known. The log
 * starts after the first of those checks, so setup errors go to standard error and a failure of
 * the game goes to the log. Exit code 2 means options that do not fit together or a log file that
 * cannot be written, 1 missing packed files or an exception.
 */
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/DesktopGame.h"
#include "app/GameLog.h"
#include "app/GameOptions.h"
#include "foundation/ContentAddresses.h"

int main(int argc, char** argv) {
    GameOptions options;
    // Stays text until parsing is over; the default must itself have the form the --screen check
    // demands, because it is split later without another test.
    std::string screen = "1080x2340";
    CLI::App app{"Trivia Trail, a general-knowledge quiz"};
    // A share of the autoplayer's choices, from 0 to 1.
    const auto addRate = [&app](const char* name, double& rate, const char* what) {
        // The library keeps a reference to rate and writes to it during parsing, so it must be a
        // field that lives that long, as those of options do. Both ends of the range are allowed.
        app.add_option(name, rate, what)->check(CLI::Range(0.0, 1.0));
    };
    app.add_option("--data-dir", options.dataDir, "folder of the player's saved state");
    app.add_option("--assets", options.assetsDir,
                   "folder of the game's packed files (default: share/trivia-trail beside the game's bin/)");
    // Left empty when not given, since the default depends on whether the run is unattended, which
    // is known only after parsing.
    std::optional<std::string> logLevel;
    std::filesystem::path logFile;
    app.add_option(
           "--log-level", logLevel,
           "trace, debug, info, warn, error, critical or off (default: info in a window, warn headless)")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));
    app.add_option("--log-file", logFile, "write the log to this file too");
    app.add_option("--content-base", options.contentBase,
                   "the content server for every address of config/addresses.json, e.g. "
                   "https://cdn.example.org/trivia "
                   "(default: $TRIVIA_TRAIL_CONTENT, else as packed)")
        ->envname("TRIVIA_TRAIL_CONTENT")
        ->check([](const std::string& base) {
            // A check returns an empty text to accept a value and the error message to refuse it.
            return ContentAddresses::BaseOf(base).empty() ? "not an http or https address: " + base
                                                          : std::string{};
        });
    app.add_option("--language", options.language, "the language the host reports, e.g. FRENCH");
    app.add_flag("--dev", options.developerMode, "developer mode: language test keys and the jump button");
    app.add_flag("--headless", options.headless, "run offscreen, without a window");
    app.add_option("--screen", screen, "the screen's pixel size, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](std::string& s) {
                int w = 0, h = 0;
                char x = 0;
                std::istringstream in(s);
                // "1080x2340" reads as 1080, x, 2340 and then the end of the text. "1080X2340"
                // fails on the capital letter, "1080x2340px" on what is left over, and "100x2340"
                // on the minimum of 200 a side.
                return (in >> w >> x >> h) && x == 'x' && w >= 200 && h >= 200 && in.eof()
                           ? std::string{}
                           : "expected WIDTHxHEIGHT, e.g. 1080x2340";
            },
            "WIDTHxHEIGHT"));
    app.add_option("--screenshot", options.screenshot,
                   "reach the main menu, write a PNG of the screen there, and quit");
    app.add_option("--seed", options.seed, "seed of the random numbers (0: from the clock)");
    // Whether the option was given matters below, not just its number: --autoplay 0 still counts
    // as an autoplayer run.
    app.add_option("--autoplay", options.autoplay, "play this many questions through the screens, then quit")
        ->check(CLI::Range(0, 100000));
    addRate("--correct-rate", options.correctRate, "share of the autoplayer's answers that are right");
    addRate("--streak-video-rate", options.streakVideoRate,
            "share of in-a-row dialogs whose video offer the autoplayer takes");
    addRate("--ask-friend-rate", options.askFriendRate,
            "share of questions on which the autoplayer asks a friend first");
    addRate("--share-fun-fact-rate", options.shareFunFactRate,
            "share of fun facts the autoplayer shares before continuing");
    app.add_flag("--fast", options.fast,
                 "with --headless: simulated time, a frame's worth a frame, no waiting");
    app.add_option("--start-time", options.startTime,
                   "with --fast: the simulated clock's start, in epoch seconds");
    app.add_option("--web-latency", options.webLatencySeconds,
                   "with --fast: simulated seconds from a web request's start to its end (default 0.1)")
        ->check(CLI::Range(0.0, 600.0));
    // Its relation to --web-latency is tested after parsing, because the two may come in either
    // order.
    app.add_option("--web-latency-max", options.webLatencyMaxSeconds,
                   "with --fast: draw each request's latency from --web-latency up to this, by the seed")
        ->check(CLI::Range(0.0, 600.0));
    app.add_option("--days", options.days,
                   "the autoplayer stops after this many simulated days (0: no limit)")
        ->check(CLI::Range(0.0, 36500.0));
    // A session must have some length, so the range starts at 0.1, while the gap between sessions
    // may be 0.
    app.add_option("--session-minutes", options.sessionMinutes,
                   "minutes of play per session of the autoplayer")
        ->check(CLI::Range(0.1, 1e6));
    app.add_option("--gap-minutes", options.gapMinutes, "minutes away between the autoplayer's sessions")
        ->check(CLI::Range(0.0, 1e7));
    app.add_option("--cold-start-hours", options.coldStartHours,
                   "away this many hours or more, the autoplayer finds the game ended and starts it again "
                   "(0: never)")
        ->check(CLI::Range(0.0, 1e5));
    addRate("--hint-rate", options.hintRate, "share of questions on which the autoplayer uses a hint");
    addRate("--video-rate", options.videoRate,
            "share of video offers the autoplayer takes: out of lives, shop, wheel");
    addRate("--shop-rate", options.shopRate, "share of main-menu visits on which the autoplayer shops");
    addRate("--skip-rate", options.skipRate, "share of questions the autoplayer skips");
    addRate("--video-close-rate", options.videoCloseRate,
            "share of rewarded videos the autoplayer closes a few seconds in, unwatched");
    app.add_option("--answer-seconds", options.answerSeconds,
                   "the autoplayer's mean answer time after reading the question (0: answers at once)")
        ->check(CLI::Range(0.0, 30.0));
    // The range starts at 1, so a reading speed of zero cannot be given.
    app.add_option("--reading-speed", options.readingCharsPerSecond,
                   "characters a second the autoplayer reads a question at")
        ->check(CLI::Range(1.0, 1000.0));
    app.add_option(
           "--session-spread", options.sessionSpread,
           "log-normal spread of the autoplayer's session lengths around --session-minutes (0: fixed)")
        ->check(CLI::Range(0.0, 3.0));
    app.add_option("--gap-spread", options.gapSpread,
                   "log-normal spread of its gaps around --gap-minutes (0: fixed)")
        ->check(CLI::Range(0.0, 3.0));
    app.add_flag("--day-pattern", options.dayPattern,
                 "the autoplayer comes back in the morning, not at night");
    addRate("--churn-base", options.churnBase, "the autoplayer's chance of not coming back after a session");
    addRate("--churn-per-empty-end", options.churnPerEmptyEnd,
            "added to it for every session so far that ended with no lives");
    addRate("--churn-per-ad", options.churnPerAd, "added to it for every ad of the session");
    addRate("--churn-per-wrong-streak", options.churnPerWrongStreak,
            "added to it for every run of three wrong answers in the session");
    // The flag is worded the other way round from the field, so a function sets it to false;
    // without the flag the field keeps its own default.
    app.add_flag(
        "--no-share-pictures", [&options](int64_t) { options.keepSharedPictures = false; },
        "keep no copy of the pictures shared or saved (many simulated players)");
    app.add_option("--screenshot-dir", options.screenshotDir,
                   "keep a screenshot of every screen met, in this folder");
    // The macro returns from main on a parsing error and also after --help, so nothing below runs
    // in those cases.
    CLI11_PARSE(app, argc, argv);

    // Both numbers are sure to be found: the text is either the default or has passed the check of
    // --screen.
    std::sscanf(screen.c_str(), "%dx%d", &options.screenWidth, &options.screenHeight);
    if (options.dataDir.empty()) options.dataDir = GameOptions::DefaultDataDir();
    if (!options.screenshotDir.empty() && !options.autoplay) {
        std::cerr << "--screenshot-dir needs --autoplay\n";
        return 2;
    }
    // Must come before the log level is chosen and before the --fast test: a screenshot run counts
    // as headless in both, so --screenshot with --fast is accepted.
    if (!options.screenshot.empty()) options.headless = true;
    // An autoplayer in a window counts as unattended too and gets the quieter default, "warn".
    const bool unattended = options.headless || options.autoplay.has_value();
    // Has to succeed before the game starts, since the handler at the end reports through the log.
    if (!GameLog::Start(logLevel.value_or(unattended ? "warn" : "info"), logFile)) {
        std::cerr << "cannot write the log file " << logFile.string() << "\n";
        return 2;
    }
    // On Linux this path is a link to the running program, so the folder is found from the
    // program's place and not from the working directory.
    if (options.assetsDir.empty()) options.assetsDir = GameOptions::DefaultAssetsDir("/proc/self/exe");
    if (!GameOptions::IsAssetsDir(options.assetsDir)) {
        // An empty path means the search beside the program found nothing; otherwise the message
        // names the folder that was tried.
        std::cerr << (options.assetsDir.empty() ? std::string("no packed files found beside the game")
                                                : "no packed files in " + options.assetsDir.string())
                  << " (config/addresses.json missing): give their folder with --assets\n";
        return 1;
    }
    if (options.fast && !options.headless) {
        std::cerr << "--fast needs --headless\n";
        return 2;
    }
    // Equal values pass. The lower bound counts even when only its default applies: with that at
    // 0.1, --web-latency-max 0.05 alone is refused.
    if (options.webLatencyMaxSeconds && *options.webLatencyMaxSeconds < options.webLatencySeconds) {
        std::cerr << "--web-latency-max is below --web-latency\n";
        return 2;
    }

    try {
        return DesktopGame::PlayThrough(options);
    } catch (const std::exception& e) {
        // With the log level at "off" this message is not written, and the exit code alone tells
        // of the failure.
        spdlog::critical("{}", e.what());
        return 1;
    }
}
