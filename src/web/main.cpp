/*
 * Starts the game in a browser's page and hands the page's calls on to it. main reads the
 * arguments into a GameOptions, builds the one WebGame from them and starts it. The exported
 * functions look up the current host or game at each call, turn the page's integers into bools and
 * forward them. A call that comes while there is no current object is dropped, so the page need
 * not know whether the game is up.
 */
#include <emscripten/emscripten.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <exception>
#include <memory>

#include "app/GameOptions.h"
#include "web/PageHost.h"
#include "web/WebGame.h"

// The page's calls into the game.
extern "C" {
EMSCRIPTEN_KEEPALIVE void tt_host_message(const char* name, const char* text) {
    if (PageHost* host = PageHost::Current()) host->Receive(name, text);
}
// The report is also dropped while no onAd handler is set.
EMSCRIPTEN_KEEPALIVE void tt_ad_seen(int video, const char* location, int watched) {
    if (PageHost* host = PageHost::Current(); host && host->onAd)
        host->onAd(video != 0, location, watched != 0);
}
EMSCRIPTEN_KEEPALIVE void tt_set_paused(int paused) {
    if (WebGame* game = WebGame::Current()) game->SetPaused(paused != 0);
}
EMSCRIPTEN_KEEPALIVE void tt_resize(int width, int height) {
    if (WebGame* game = WebGame::Current()) game->Resize(width, height);
}
EMSCRIPTEN_KEEPALIVE void tt_back_key() {
    if (WebGame* game = WebGame::Current()) game->BackKey();
}
EMSCRIPTEN_KEEPALIVE void tt_leave() {
    if (WebGame* game = WebGame::Current()) game->Leave();
}
}

// The page passes the address's query parameters as options: ?autoplay=3&seed=7&fast=1.
int main(int argc, char** argv) {
    GameOptions options;
    CLI::App app{"Trivia Trail in a browser"};
    // Ties a rate option to its field by reference and limits it to 0 to 1: --hint-rate=1.5 is a
    // parse error, not a clamped value.
    const auto addRate = [&app](const char* name, double& rate) {
        app.add_option(name, rate)->check(CLI::Range(0.0, 1.0));
    };
    app.add_flag("--dev", options.developerMode, "developer mode");
    app.add_option("--seed", options.seed, "seed of the random numbers (0: from the clock)");
    app.add_option("--autoplay", options.autoplay, "the bot plays this many questions")
        ->check(CLI::Range(0, 100000));
    app.add_option("--screenshot", options.screenshot,
                   "main-menu: reach the main menu and tell the page, for a screenshot of it");
    app.add_flag("--fast", options.fast, "the bot plays on simulated time, many frames a display frame");
    addRate("--correct-rate", options.correctRate);
    addRate("--streak-video-rate", options.streakVideoRate);
    addRate("--ask-friend-rate", options.askFriendRate);
    addRate("--share-fun-fact-rate", options.shareFunFactRate);
    addRate("--hint-rate", options.hintRate);
    addRate("--video-rate", options.videoRate);
    addRate("--shop-rate", options.shopRate);
    // Without this an unknown parameter would fail the parse and the game would not start.
    app.allow_extras();  // the page's own parameters
    // On a parse error the macro returns from main here, before a game is built.
    CLI11_PARSE(app, argc, argv);

    try {
        // Lives as long as the page: the browser's main loop calls it.
        static std::unique_ptr<WebGame> game;
        // Static because Start returns at once and main ends after it, while the frames are still
        // to come.
        game = std::make_unique<WebGame>(options);
        game->Start();
    } catch (const std::exception& e) {
        // Reached by what the constructor or Start throws; the frames run later, outside this try.
        spdlog::critical("{}", e.what());
        return 1;
    }
    return 0;
}
