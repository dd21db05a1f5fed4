// Messages from the host delivered to a running game at the main menu, mixed with taps. The game
// is started once per process; each input goes on from where the last one left it.
//
// An input is lines: "tap X Y" taps that canvas point, "back" presses the back key, "wait S"
// lets S seconds pass (at most 10), any other line is a message "NAME<tab>TEXT" (the text may be
// absent). Each line is followed by a few frames.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/Input.h"
#include "shell/LoaderController.h"
#include "shell/MainMenueScreenController.h"
#include "support/PlayedGame.h"

namespace {

constexpr size_t maxLines = 64;
constexpr int framesPerLine = 3;

// From the start to the main menu behind the loading screen's continue; aborts when it never gets there.
bool ReachMainMenu(PlayedGame& played) {
    played.Start();
    bool atMenu = played.RunUntil([&played] { return played.ContinueShown(); });
    if (atMenu) {
        played.PressContinue();
        atMenu = played.RunUntil([] {
            return !LoaderController::LoadingScreenShown() &&
                   MainMenueScreenController::mainMenueScreenController &&
                   MainMenueScreenController::mainMenueScreenController->shown();
        });
    }
    if (!atMenu) {
        std::fprintf(stderr, "host_messages: the game never reached the main menu\n");
        std::abort();
    }
    return true;
}

PlayedGame& Game() {
    static PlayedGame played;
    static const bool atMenu = ReachMainMenu(played);
    (void)atMenu;
    return played;
}

float Number(std::string_view text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Play(PlayedGame& played, std::string_view line) {
    engine::Input& input = played.game.engine().input();
    if (line.starts_with("tap ")) {
        line.remove_prefix(4);
        size_t space = line.find(' ');
        float x = Number(line.substr(0, space));
        float y = space == std::string_view::npos ? 0 : Number(line.substr(space + 1));
        input.Tap({x, y});
    } else if (line == "back") {
        input.BackKey();
    } else if (line.starts_with("wait ")) {
        float seconds = Number(line.substr(5));
        played.game.Advance(seconds >= 0 && seconds <= 10 ? seconds : 0);
    } else {
        size_t tab = line.find('\t');
        std::string name(line.substr(0, tab));
        std::string text(tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1));
        played.host.Send(std::move(name), std::move(text));
    }
    for (int frame = 0; frame < framesPerLine; ++frame) played.game.Frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    PlayedGame& played = Game();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (size_t lines = 0; !input.empty() && lines < maxLines; ++lines) {
        size_t end = input.find('\n');
        Play(played, input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    played.host.ClearCalls();
    return 0;
}
