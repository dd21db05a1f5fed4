// The built game as a newcomer runs it: a missing assets folder or display stops it at once with
// one clear line, and an installed game plays from its prefix alone.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

// What is left of a finished command. The status stays -1 unless it ended with an exit code.
struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs a command line through the shell, its standard error kept.
Outcome RunCommand(const std::string& command, const std::filesystem::path& errors) {
    Outcome outcome;
    // The quotes keep a path with spaces in one piece. Standard output is thrown away, so only the
    // error text is judged.
    const int raw = std::system((command + " 2>'" + errors.string() + "' >/dev/null").c_str());
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    outcome.errors = text.str();
    return outcome;
}

// Counts line ends, so a last line without one is not counted.
int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

class GameBinary : public ::testing::Test {
protected:
    // Gives a shell command that starts with a variable assignment, so more assignments can be put
    // in front of it. The extra arguments come last.
    std::string Game(const std::filesystem::path& binary, const std::string& arguments) const {
        return "SDL_AUDIODRIVER=dummy '" + binary.string() + "' --data-dir '" +
               (folder.path() / "data").string() + "' --content-base " + content.Url("") + " " + arguments;
    }
    TempFolder folder;
    LoopbackServer content;
};

TEST_F(GameBinary, AMissingAssetsFolderStopsItWithOneLine) {
    const auto shot = folder.path() / "menu.png";
    const Outcome outcome =
        RunCommand(Game(TT_GAME_BINARY, "--headless --screenshot '" + shot.string() + "' --assets '" +
                                            (folder.path() / "nowhere").string() + "'"),
                   folder.path() / "errors.txt");
    // The one line must name the option to correct, and no picture may have been written.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(Lines(outcome.errors), 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("--assets"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST_F(GameBinary, AContentBaseThatIsNoWebAddressStopsItBeforeItStarts) {
    const std::string data = (folder.path() / "data").string();
    // Built by hand, because Game would add a valid --content-base of its own.
    const std::string game =
        "SDL_AUDIODRIVER=dummy '" TT_GAME_BINARY "' --headless --data-dir '" + data + "' ";
    // The bad address comes once from the environment and once from the command line; both must be
    // refused.
    for (const std::string& command :
         {"TRIVIA_TRAIL_CONTENT=ftp://example.org " + game, game + "--content-base file:///tmp/content"}) {
        SCOPED_TRACE(command);
        const Outcome outcome = RunCommand(command, folder.path() / "errors.txt");
        EXPECT_NE(outcome.status, 0);
        EXPECT_NE(outcome.errors.find("not an http or https address"), std::string::npos) << outcome.errors;
        // No store in the data folder shows that the game stopped before it opened one.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "store.sqlite3"));
    }
}

TEST_F(GameBinary, AWindowThatCannotOpenIsAnErrorNamingTheDisplay) {
    // With the SDL driver setting removed and Wayland's display empty, display :97 is the one left
    // to try. The env command also accepts the assignment that Game puts first.
    const Outcome outcome = RunCommand(
        "env -u SDL_VIDEODRIVER DISPLAY=:97 WAYLAND_DISPLAY= " + Game(TT_GAME_BINARY, "--autoplay 1"),
        folder.path() / "errors.txt");
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.errors.find(":97"), std::string::npos) << outcome.errors;
}

TEST_F(GameBinary, AnInstalledGamePlaysFromItsPrefix) {
    const auto prefix = folder.path() / "prefix";
    // Installs the finished build into the temporary folder. Everything after this needs it, so a
    // failure ends the test here.
    ASSERT_EQ(
        RunCommand("'" CMAKE_COMMAND "' --install '" TT_BUILD_DIR "' --prefix '" + prefix.string() + "'",
                   folder.path() / "install.txt")
            .status,
        0);
    const auto game = prefix / "bin" / "trivia-trail";
    ASSERT_TRUE(std::filesystem::exists(game));
    ASSERT_TRUE(std::filesystem::exists(prefix / "share" / "trivia-trail" / "config" / "addresses.json"));
    const auto shot = folder.path() / "menu.png";
    // No --assets is given, so the game has to find its files by itself.
    const Outcome outcome =
        RunCommand(Game(game, "--headless --screenshot '" + shot.string() + "'"), folder.path() / "e.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // A missing picture counts as 0 bytes and fails the check, where file_size alone would throw.
    // The lower bound rules out a file with next to nothing in it.
    EXPECT_GT(std::filesystem::exists(shot) ? std::filesystem::file_size(shot) : 0, 10000u);
}

}  // namespace
