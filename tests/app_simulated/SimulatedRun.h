#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

class DesktopGame;

// One line of the bot's log: its fields as text (strings unquoted), numbers readable as such.
struct BotLogLine {
    std::map<std::string, std::string> fields;

    const std::string& event() const { return fields.at("event"); }
    std::string Text(const std::string& key) const;
    double Number(const std::string& key) const;
    bool Has(const std::string& key) const { return fields.count(key) > 0; }
};

// The desktop game run headless on simulated time, in a fresh data folder, with its content
// addresses on a loopback server of its own (nothing routed: every request answers 404), and a
// call that hears every frame of it.
class SimulatedRun {
public:
    // 2026-03-02 09:00:00 UTC, a Monday: far from a change of the clocks.
    static constexpr int64_t startTime = 1772442000;

    SimulatedRun();

    // Where the run's content addresses point; routes added before the run are served.
    LoopbackServer server;
    // A fast headless run on a small screen with a fixed seed and start; the bot is off unless asked.
    GameOptions options;
    // The desktop host's settings file, written before the run when not empty.
    std::string hostSettings;
    // Called at every frame of the game, and once after the run while the game is still there.
    std::function<void(DesktopGame&)> everyFrame;
    std::function<void(DesktopGame&)> afterRun;

    // Plays until the game ends; the exit status.
    int Run();

    const std::filesystem::path& data() const { return data_; }
    std::string BotLogText() const;
    std::vector<BotLogLine> BotLog() const;
    // The lines of the host's log that hold `text`.
    int HostLogLinesWith(const std::string& text) const;

private:
    TempFolder folder_;
    std::filesystem::path data_;
};
