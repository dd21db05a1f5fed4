#pragma once

#include <filesystem>
#include <string>

// The developer log of the desktop game: to stderr, and to a file when asked, at a level; the same
// message repeated within a few seconds is written once, with the count of those left out.
class GameLog {
public:
    static constexpr int repeatSeconds = 5;
    // False when the file cannot be opened.
    static bool Start(const std::string& level, const std::filesystem::path& file);
};
