/*
 * Works out the default folders from the environment and from where the executable lies, probing
 * the disk with error codes rather than exceptions.
 */
#include "app/GameOptions.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

std::filesystem::path GameOptions::DefaultDataDir() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "trivia-trail";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "trivia-trail";
}

bool GameOptions::IsAssetsDir(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "config" / "addresses.json", ec);
}

std::filesystem::path GameOptions::DefaultAssetsDir(const std::filesystem::path& executable) {
    std::error_code ec;
    // For /opt/game/bin/play, bin is /opt/game/bin and installed is /opt/game/share/trivia-trail.
    const std::filesystem::path bin = std::filesystem::weakly_canonical(executable, ec).parent_path();
    const std::filesystem::path installed = bin.parent_path() / "share" / "trivia-trail";
    if (IsAssetsDir(installed)) return installed;
    // Only a game built in the tree plays the tree's files.
    const std::filesystem::path buildTree = std::filesystem::weakly_canonical(TT_BINARY_DIR, ec);
    // Compares whole path components, so /src/build is no prefix of /src/build2/bin.
    const auto [end, unused] = std::mismatch(buildTree.begin(), buildTree.end(), bin.begin(), bin.end());
    if (end == buildTree.end() && IsAssetsDir(TT_ASSETS_DIR)) return TT_ASSETS_DIR;
    return {};
}
