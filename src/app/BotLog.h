#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
class WallClock;
}  // namespace engine

// The bot's own account of a run, bot-log.jsonl in the data folder: one JSON object a line, each
// with the clock's time, the session's number and the event, in the order they happened.
class BotLog {
public:
    static constexpr const char* fileName = "bot-log.jsonl";

    // Starts a new log in the file (an empty path keeps none), or goes on with one that holds
    // `sessions` sessions already.
    BotLog(const std::filesystem::path& file, const engine::WallClock& clock, int sessions = 0);

    void SessionStart();
    // The game started again cold after the player's time away.
    void ColdStart();
    void SessionEnd();
    void Question(int number, std::string_view kind, std::string_view outcome);
    // A change of lives or hints: a gain names its source, a loss its cause.
    void Lives(int delta, int lives, std::string_view why);
    void Hints(int delta, int hints, std::string_view why);
    void Interstitial(std::string_view placement);
    void Video(std::string_view placement, bool watched);
    void Milestone(int number);
    void LivesEmpty();
    void Diploma();
    void ShopOffer(std::string_view offer);
    // The player will not come back; `chance` was the chance of it.
    void Churned(double chance);

    int session() const { return session_; }

private:
    // Writes one line: the common fields, then `fields` (already JSON, each with a leading comma).
    void Write(std::string_view event, const std::string& fields = {});
    void Count(const char* name, const char* counted, int delta, int count, std::string_view why);

    std::ofstream out_;
    const engine::WallClock& clock_;
    int session_ = 0;
};
