// The desktop game gives the game a phone's life cycle: a start comes back to the game, leaving
// it pauses the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/DesktopGame.h"
#include "app/GameOptions.h"
#include "foundation/DateTimeUtils.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Store.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using K = PlayerPrefsKeys;

// Hears what every component of the game hears: true for a pause, false for a resume.
class LifecycleRecorder : public engine::Component {
public:
    // Must be set before the first pause or resume, as OnApplicationPause uses it without a check.
    std::vector<bool>* heard = nullptr;
    // Optional: while it is empty, Update does nothing.
    std::function<void()> everyFrame;

    void OnApplicationPause(bool paused) override { heard->push_back(paused); }
    void Update() override {
        if (everyFrame) everyFrame();
    }
};

// SDL copies the event into its queue, so a local one is enough.
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// Each test gets its own data folder and local content server. Options can be called again within
// a test and still names the same data folder, which lets one game find what an earlier one saved.
class DesktopLifecycle : public ::testing::Test {
protected:
    GameOptions Options() const {
        GameOptions options;
        options.dataDir = folder.path() / "data";
        options.contentBase = content.Url("");
        options.headless = true;
        options.seed = 5;
        return options;
    }
    // Starts the desktop game, lets `during` act on its engine before the first frame, plays
    // until it ends, and gives what the game heard.
    std::vector<bool> Play(const std::function<void(LifecycleRecorder&)>& during) {
        // Declared before the game, so it is destroyed after it: the recorder writes here through
        // a pointer for as long as the game lives.
        std::vector<bool> heard;
        DesktopGame desktop(Options());
        auto& recorder = engine::Engine::Get()
                             .scenes()
                             .keepAliveRoot()
                             .AddChild("Recorder")
                             .AddComponent<LifecycleRecorder>();
        recorder.heard = &heard;
        // Events pushed here wait in SDL's queue until Run reads them. What has to happen inside
        // the running game goes into everyFrame instead.
        during(recorder);
        EXPECT_EQ(desktop.Run(), 0);
        return heard;
    }
    TempFolder folder;
    LoopbackServer content;
};

// One way to leave the game: leave sets it off, and heard is the exact order of resumes (false)
// and pauses (true) expected.
struct LeaveCase {
    const char* name;
    std::function<void(LifecycleRecorder&)> leave;
    std::vector<bool> heard;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture is already a Test, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class DesktopLeaving : public DesktopLifecycle, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(DesktopLeaving, StartsAsAResumeAndLeavesAsAPause) {
    EXPECT_EQ(Play(GetParam().leave), GetParam().heard);
}

// The last argument turns each case's name into the test's name, so names may hold only letters
// and digits and must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Ways, DesktopLeaving,
    ::testing::Values(LeaveCase{"WindowClosed", [](LifecycleRecorder&) { PushQuit(); }, {false, true}},
                      LeaveCase{"Terminated",
                                [](LifecycleRecorder& r) { r.everyFrame = [] { std::raise(SIGTERM); }; },
                                {false, true}},
                      LeaveCase{
                          "QuitByTheGame",
                          [](LifecycleRecorder& r) { r.everyFrame = [] { engine::Engine::Get().Quit(); }; },
                          {false, true}},
                      LeaveCase{"MinimisedRestoredThenClosed",
                                [](LifecycleRecorder&) {
                                    // The whole list is start (false), minimised (true), restored
                                    // (false), closed (true).
                                    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                                    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
                                    PushQuit();
                                },
                                {false, true, false, true}},
                      LeaveCase{"ClosedWhileMinimised",
                                [](LifecycleRecorder&) {
                                    // The game is already paused when the quit arrives, so closing
                                    // adds no second pause.
                                    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                                    PushQuit();
                                },
                                {false, true}},
                      LeaveCase{"RestoredFromMaximisedIsNoResume",
                                [](LifecycleRecorder&) {
                                    // No minimise came before, so the game isn't paused and the
                                    // restore must not be heard as a second resume.
                                    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
                                    PushQuit();
                                },
                                {false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// In a window a page opened outside pauses the game, as a phone's app goes to the back, until the
// window is back in use: its focus comes back, or the player presses in it.
TEST_F(DesktopLifecycle, APageOpenedFromTheWindowPausesTheGameUntilThePlayerIsBack) {
    // A script that does nothing stands in for the system's opener. Its folder goes first on PATH,
    // so it is found before a real xdg-open and no browser starts.
    TempFolder opener;
    std::ofstream(opener.path() / "xdg-open") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(opener.path() / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (opener.path().string() + ":" + path).c_str(), 1);
    // The last argument, 0, keeps a video driver that is already set; offscreen is only the
    // fallback.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Each way of coming back is tried on a new game with a new recorder.
    for (const SDL_EventType back : {SDL_WINDOWEVENT, SDL_MOUSEBUTTONDOWN}) {
        SCOPED_TRACE(back);
        std::vector<bool> heard;
        GameOptions options = Options();
        // The window is what this test is about, so the headless setting from Options is turned
        // off.
        options.headless = false;
        DesktopGame desktop(options);
        auto& recorder = engine::Engine::Get()
                             .scenes()
                             .keepAliveRoot()
                             .AddChild("Recorder")
                             .AddComponent<LifecycleRecorder>();
        recorder.heard = &heard;
        int frame = 0;
        // Frame 3 opens the page and frame 6 brings the player back, which leaves frames in
        // between for the pause to be heard. Update must go on running while the game is paused,
        // or frame 6 would never come and the game would not end.
        recorder.everyFrame = [&] {
            if (++frame == 3) engine::Engine::Get().device().OpenURL("https://example.org/follow");
            if (frame != 6) return;
            if (back == SDL_WINDOWEVENT) {
                PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            } else {
                SDL_Event press{};
                press.type = SDL_MOUSEBUTTONDOWN;
                press.button.button = SDL_BUTTON_LEFT;
                SDL_PushEvent(&press);
            }
            // Queued after the events that bring the player back, so the resume is heard before
            // the pause of leaving.
            PushQuit();
        };
        EXPECT_EQ(desktop.Run(), 0);
        // Start, page opened, player back, game closed.
        EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
    }
    // The environment belongs to the whole process, so later tests would otherwise look in a
    // folder that is gone.
    setenv("PATH", path.c_str(), 1);
}

TEST_F(DesktopLifecycle, AStartAMinuteAfterTheLastOneReportsTheSessionBefore) {
    {
        // Leaves behind a session begun 60 seconds ago with 7 answered questions. The block ends
        // before Play, so this game is gone before the desktop game opens the same data folder.
        GameHarness before({.dataFolder = Options().dataDir});
        DateTimeUtils::StoreDateTimeInPlayerPrefs(K::ONE_SESSION,
                                                  DateTimeUtils::Now() - std::chrono::seconds(60));
        before.engine().store().SetInt(K::NUM_OF_ANSWERED_QUESTIONS, 7);
        before.engine().store().Save();
    }
    Play([](LifecycleRecorder&) { PushQuit(); });

    // The file holds one record per line. Exactly one may carry the count, and its value is
    // written as a quoted string.
    std::ifstream analytics(Options().dataDir / "analytics.jsonl");
    int reports = 0;
    for (std::string line; std::getline(analytics, line);)
        if (line.find("answered_questions") != std::string::npos) {
            ++reports;
            EXPECT_NE(line.find("\"7\""), std::string::npos) << line;
        }
    EXPECT_EQ(reports, 1);

    GameHarness after({.dataFolder = Options().dataDir});
    // The default of -1 tells a counter that was reset to 0 from one that is missing.
    EXPECT_EQ(after.engine().store().GetInt(K::NUM_OF_ANSWERED_QUESTIONS, -1), 0);
    const auto lastStart = DateTimeUtils::GetDateTimeFromPlayerPrefs(K::ONE_SESSION).dateTime;
    // The time saved above was 60 seconds old, so an age under 10 seconds shows that the desktop
    // start wrote a new one.
    EXPECT_LT(DateTimeUtils::Now() - lastStart, std::chrono::seconds(10)) << "the start counts as a return";
}

}  // namespace
