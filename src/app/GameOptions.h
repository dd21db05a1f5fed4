#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What the command line asks of the desktop game.
struct GameOptions {
    std::filesystem::path dataDir;
    std::string language;  // empty: the host settings' or the system's
    bool developerMode = false;
    bool headless = false;
    int screenWidth = 1080;
    int screenHeight = 2340;
    std::filesystem::path screenshot;  // reach the main menu, save what the player sees, quit
    std::optional<int> autoplay;       // questions the bot plays
    std::filesystem::path screenshotDir;
    double correctRate = 0.7;      // share of the bot's answers that are right
    double streakVideoRate = 0.5;  // share of in-a-row dialogs whose video offer the bot takes
    uint32_t seed = 0;

    // The data folder when none is given: $XDG_DATA_HOME/trivia-trail, else ~/.local/share/trivia-trail.
    static std::filesystem::path DefaultDataDir();
};
