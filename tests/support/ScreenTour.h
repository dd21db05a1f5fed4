#pragma once

#include <functional>
#include <set>
#include <string>

class PlayedGame;

// A walk through every screen of a started game, as a player reaches them: the loading screen,
// the main menu, a question of each kind and the fun fact (played by the bot), the shop, the
// diploma screens and the wheel, then, when asked, every dialog over the main menu. Each screen
// is handed to `visit` once it has settled, by name ("main-menu", "dialog-RateDialog").
class ScreenTour {
public:
    using Visit = std::function<void(const std::string& name)>;

    // The names of the screens visited; fails the test for a screen not reached.
    static std::set<std::string> Walk(PlayedGame& played, const Visit& visit, bool dialogs = false);
};
