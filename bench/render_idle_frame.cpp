// The cost of drawing offscreen: a main-menu-like screen idle (nothing changed), with one text
// changing, and redrawn whole, with the allocations each makes; the game's own question screen
// idle while its timer runs (share of a core at 60 frames a second) and redrawn whole at
// 1080x2340; and the game's start to the main menu against a minimal SDL program
// (floors/minimal_start.cpp) that opens the same offscreen renderer, draws a text and writes a PNG.
// Each prints its ratio to its goal.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/media/PictureLoader.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "quiz/QuestionScreenController.h"
#include "scenes/Theme.h"
#include "shell/MainMenueScreenController.h"
#include "support/PlayedGame.h"

namespace {
// Counts calls of the replaced operator new from every thread, hence atomic. Only the difference
// between two readings means anything; memory that a C library takes with malloc directly is not
// in it.
std::atomic<long> allocations{0};
}

// The counting allocator pairs malloc with free; GCC cannot see that through the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // The standard array form of new calls this one by default, so arrays are counted too.
    ++allocations;
    // malloc(0) may return null, which would be taken for a failure here and throw, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form has to be replaced along with the plain one, so that whichever the compiler calls
// ends in free, the partner of malloc above.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

// Puts a child at a fixed place: anchors and pivot share the zero corner, so r's x and y are the
// offset from the parent's corner and its width and height are the whole size.
SceneObject& Place(SceneObject& parent, const char* name, Rect r) {
    auto& object = parent.AddChild(name);
    object.rect().anchorMin = object.rect().anchorMax = object.rect().pivot = {0, 0};
    object.rect().anchoredPosition = {r.x, r.y};
    object.rect().sizeDelta = {r.width, r.height};
    return object;
}

// A null path leaves the picture unset, as for the header and the button faces, which are given a
// colour alone.
Image& Picture(SceneObject& parent, const char* name, Rect r, const char* path, Color color) {
    auto& image = Place(parent, name, r).AddComponent<Image>();
    image.color = color;
    if (path) image.picture = PictureLoader::Load(parent.engine().packedFiles(), path);
    return image;
}

// The returned reference belongs to the scene object made here, so it must not be used after the
// scene is gone.
Text& Label(SceneObject& parent, const char* name, Rect r, const char* text, float size, Color color) {
    auto& label = Place(parent, name, r).AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.bold = true;
    return label;
}

// A header with lives and coins, the logo, four buttons and a footer of icons.
void BuildMenu(SceneObject& root) {
    // The names "Canvas" and "Coins" are a contract with Menu, which looks up "Canvas/Coins" to
    // change that text; renaming either here breaks the lookup.
    root.rect() = RectTransform::Fill();
    auto& canvas = root.AddChild("Canvas");
    canvas.rect() = RectTransform::Fill();
    canvas.AddComponent<Canvas>();
    auto& background = canvas.AddChild("Background");
    background.rect() = RectTransform::Fill();
    background.AddComponent<Image>().picture =
        PictureLoader::Load(root.engine().packedFiles(), "ui/background.png");
    Picture(canvas, "Header", {0, 0, 1080, Theme::headerHeight}, nullptr, Theme::headerBar);
    // The hearts start at x = 40, 150 and 260.
    for (int i = 0; i < 3; ++i)
        Picture(canvas, "Heart", {40.f + i * 110, 37, 96, 96}, "ui/heart.png", Theme::heart);
    Picture(canvas, "Coin", {700, 37, 96, 96}, "ui/coin.png", Theme::coin);
    Label(canvas, "Coins", {810, 37, 230, 96}, "1250", Theme::textHeading, Theme::textLight);
    Picture(canvas, "Logo", {90, 260, 900, 360}, "ui/logos/ENGLISH.png", Color{});
    const char* labels[] = {"Play", "Daily challenge", "Settings", "Share"};
    for (int i = 0; i < 4; ++i) {
        // The buttons start at y = 760, 950, 1140 and 1330.
        Image& face =
            Picture(canvas, "Button", {140, 760.f + i * 190, 800, Theme::buttonHeight}, nullptr, Theme::go);
        face.cornerRadius = Theme::cornerButton;
        // The label is a child of its button's face, so its rectangle starts at 0, 0 and has the
        // button's size instead of a place on the canvas.
        Label(face.object(), "Label", {0, 0, 800, Theme::buttonHeight}, labels[i], Theme::textButton,
              Theme::textLight);
        face.object().AddComponent<Button>().targetGraphic = &face;
    }
    const char* icons[] = {"ui/settings.png", "ui/sound_on.png", "ui/share.png", "ui/star.png"};
    for (int i = 0; i < 4; ++i)
        Picture(canvas, "Icon", {140.f + i * 220, 1620, 120, 120}, icons[i], Theme::textLight);
}

// A game showing the menu, drawn offscreen after every frame.
struct Menu {
    // The path is the same for every Menu, and both the constructor and the destructor delete it,
    // so only one Menu may live at a time.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tt-bench-render";
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    // Owned by the scene; valid only while the engine lives.
    Text* coins = nullptr;

    Menu(int width, int height) {
        // Removes what an interrupted run may have left, so that each benchmark starts from an
        // empty data folder.
        std::filesystem::remove_all(folder);
        EngineConfig config;
        config.dataFolder = folder;
        config.randomSeed = 1;
        engine = std::make_unique<Engine>(std::move(config));
        // The order matters: the scene is registered before it is loaded, and loaded before the
        // coins text can be looked up in it.
        engine->scenes().SetBuildScene(0, "Menu", BuildMenu);
        engine->scenes().LoadScene(0);
        coins = engine->scenes().activeRoot()->Require("Canvas/Coins").GetComponent<Text>();
        renderer = Renderer::Offscreen(width, height);
        renderer->AttachTo(*engine);
        for (int i = 0; i < 3; ++i) engine->Step(1.0 / 60);  // textures made
    }
    ~Menu() {
        // The renderer goes before the engine it is attached to, and both go before the folder, so
        // that nothing of the engine is still using the data when it is deleted.
        renderer.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }
};

// Times a whole engine step with the renderer attached; building the menu stays outside the loop
// and is not timed.
void IdleFrame(benchmark::State& state) {
    Menu menu(1080, 1920);
    for (auto _ : state) menu.engine->Step(1.0 / 60);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

// Calls DrawScreen directly, so that the count holds the allocations of drawing and not those of
// the engine's step.
void IdleDrawAllocations(benchmark::State& state) {
    Menu menu(1080, 1920);
    long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(menu.renderer->DrawScreen(*menu.engine));
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
}
BENCHMARK(IdleDrawAllocations)->Unit(benchmark::kMicrosecond);

void TextChangesEveryFrame(benchmark::State& state) {
    Menu menu(1080, 1920);
    int coins = 0;
    for (auto _ : state) {
        // The number wraps to 0 after 9999, so the text keeps to one to four digits however many
        // iterations run.
        menu.coins->text = std::to_string(coins++ % 10000);
        menu.engine->Step(1.0 / 60);
    }
}
BENCHMARK(TextChangesEveryFrame)->Unit(benchmark::kMicrosecond);

void FullRedraw(benchmark::State& state) {
    // The height follows from the width at 9:16: 540 gives 960 and 1080 gives 1920.
    Menu menu(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 16 / 9);
    long before = allocations.load();
    for (auto _ : state) {
        // Invalidating before each draw is the one thing that sets this loop apart from
        // IdleDrawAllocations; without it an unchanged screen would be measured.
        menu.renderer->Invalidate();
        menu.renderer->DrawScreen(*menu.engine);
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / state.iterations());
}
BENCHMARK(FullRedraw)->Arg(540)->Arg(1080)->Unit(benchmark::kMicrosecond);

// Takes a copy because it sorts. {3, 1, 2} gives 2 and {4, 1, 3, 2} gives 2.5. The values must not
// be empty, as the even case reads the two middle ones.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// CPU time of the whole process: work on helper threads counts, time spent waiting does not.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The real game at 1080x2340 on its first question, drawn offscreen after every frame.
struct QuestionScreen {
    // Declared before the renderer and so destroyed after it: the renderer never outlives the
    // engine it is attached to.
    PlayedGame played{PlayedGame::Options{.harness = {.screenWidth = 1080, .screenHeight = 2340}}};
    std::unique_ptr<Renderer> renderer;
    // Stays false when the menu or its play button is not found or the question does not appear,
    // so a benchmark checks it before measuring.
    bool asking = false;

    QuestionScreen() {
        // Stored before Start, so that the starting game finds the lives already there.
        played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 5);
        played.Start();
        renderer = Renderer::Offscreen(1080, 2340);
        renderer->AttachTo(played.game.engine());
        played.ReachMainMenu();
        auto* menu = MainMenueScreenController::mainMenueScreenController;
        if (!menu || !menu->PlayBtn) return;
        // The middle of the button: a rectangle at 100, 200 of 300 by 80 is tapped at 250, 240.
        // The tap goes through the engine's input, as a player's would.
        Rect r = menu->PlayBtn->object().WorldRect();
        played.game.engine().input().Tap({r.x + r.width / 2, r.y + r.height / 2});
        asking = played.RunUntil([] {
            auto* question = QuestionScreenController::FindActiveQuestionScreenController();
            return question && question->shown();
        });
        played.game.Advance(1.5);  // the card has come in; only the timer moves
    }
};

// 600 frames (ten seconds of the question's timer) as the headless game plays them.
void QuestionIdle(benchmark::State& state) {
    QuestionScreen screen;
    if (!screen.asking) {
        state.SkipWithError("no question screen");
        return;
    }
    int drawn = 0;
    double damaged = 0, cpu = 0;
    for (auto _ : state) {
        // The clock is read right around the frame, so the adding up of damage below is not
        // charged to the game.
        double before = CpuSeconds();
        screen.played.game.Frame();
        cpu += CpuSeconds() - before;
        // An empty damage list means that the frame redrew nothing. Otherwise each rectangle adds
        // its share of the screen: 540 by 234 adds 0.05.
        if (!screen.renderer->damage().empty()) {
            ++drawn;
            for (const SDL_Rect& r : screen.renderer->damage())
                damaged += double(r.w) * r.h / (1080.0 * 2340);
        }
    }
    double perFrame = cpu / static_cast<double>(state.iterations());
    // The CPU seconds of 60 frames are the share of one core: 0.5 ms a frame gives 0.03, printed
    // as 3% and, against the 5% goal, as ratio 0.60.
    double share = perFrame * 60;
    state.counters["core_share_at_60fps"] = share;
    state.counters["fps_headless"] = std::min(60.0, 1 / perFrame);
    // Scaled from frames to seconds: 60 drawn frames out of 600 are 6 redraws a second.
    state.counters["redraws/s"] = drawn * 60.0 / static_cast<double>(state.iterations());
    // The mean over drawn frames only; the test avoids 0 / 0 when none was drawn.
    state.counters["screen_share_redrawn"] = drawn ? damaged / drawn : 0;
    std::printf("question idle: %.2f%% of a core at 60 fps: ratio %.2f (goal <= 1, under 5%%)\n", share * 100,
                share / 0.05);
}
// A fixed count makes every run cover the same stretch of the question's timer, instead of a
// length chosen by the library from the speed.
BENCHMARK(QuestionIdle)->Iterations(600)->Unit(benchmark::kMicrosecond);

void QuestionFullRedraw(benchmark::State& state) {
    QuestionScreen screen;
    if (!screen.asking) {
        state.SkipWithError("no question screen");
        return;
    }
    // A clock of its own, started after the screen is set up, gives the mean for the printed
    // ratio: 4 ms against the 5 ms goal is 0.80.
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        screen.renderer->Invalidate();
        screen.renderer->DrawScreen(screen.played.game.engine());
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                static_cast<double>(state.iterations());
    std::printf("question full redraw 1080x2340: %.2f ms: ratio %.2f (goal <= 1, under 5 ms)\n", ms, ms / 5);
}
BENCHMARK(QuestionFullRedraw)->Unit(benchmark::kMillisecond);

// Path of this executable, set by main before any benchmark runs; StartToMenu finds the other two
// programs from it.
std::filesystem::path self;

// Runs a program to its end; its CPU seconds (user and system), or -1 when it failed.
double RunProgram(std::vector<std::string> args) {
    // The pointers lead into the strings of args, which outlive the call; posix_spawn needs the
    // closing null. It does not search PATH, so the first argument must be a path.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    rusage before{}, after{};
    // The system adds a child's time to this total only once it has been waited for, so the second
    // reading has to follow waitpid. The difference is this child's: 0.40 s before and 0.52 s
    // after give 0.12 s.
    getrusage(RUSAGE_CHILDREN, &before);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    getrusage(RUSAGE_CHILDREN, &after);
    // A program ended by a signal counts as failed, like one with a non-zero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
           seconds(before.ru_stime);
}

// Asks fontconfig for the file of a bold sans-serif font. The result is empty when the command
// cannot be run or prints nothing; the floor program then fails to open its font and StartToMenu
// reports an error.
std::string FontFile() {
    std::string path;
    if (FILE* pipe = popen("fc-match -f '%{file}' sans-serif:bold", "r")) {
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) path.append(buffer, n);
        pclose(pipe);
    }
    return path;
}

// The game from its start to a screenshot of the main menu, with a sound device (SDL's dummy
// driver where there is no other), against the minimal SDL program beside this one.
void StartToMenu(benchmark::State& state) {
    // With this program at build/bench/x, the game is build/trivia-trail and the floor is
    // build/bench/bench_floor_minimal_start.
    const std::filesystem::path game = self.parent_path().parent_path() / "trivia-trail";
    const std::filesystem::path floor = self.parent_path() / "bench_floor_minimal_start";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tt-bench-start";
    const std::string font = FontFile();
    // The 0 keeps a driver that is already set; both programs inherit the variable through
    // environ.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<double> games, floors;
    for (auto _ : state) {
        // Deleted before each pair of runs, so that the game never starts from an earlier run's
        // data.
        std::filesystem::remove_all(folder);
        double g =
            RunProgram({game.string(), "--headless", "--screen", "1080x2340", "--seed", "1", "--data-dir",
                        (folder / "data").string(), "--screenshot", (folder / "menu.png").string()});
        // Runs second because it makes no folder itself: it writes its PNG into the one left by
        // the game's run.
        double f = RunProgram({floor.string(), font, (folder / "floor.png").string()});
        if (g < 0 || f < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        games.push_back(g);
        floors.push_back(f);
    }
    std::filesystem::remove_all(folder);
    // A median keeps one disturbed run from moving the result. The times come from RunProgram, as
    // the library's own CPU figure does not cover child processes.
    const double gameCpu = Median(games), floorCpu = Median(floors);
    state.counters["game_cpu_ms"] = gameCpu * 1000;
    state.counters["floor_cpu_ms"] = floorCpu * 1000;
    std::printf("start to menu: %.1f ms CPU, floor %.1f ms (medians of %zu): ratio %.2f (goal <= 2.5)\n",
                gameCpu * 1000, floorCpu * 1000, games.size(), gameCpu / floorCpu);
}
// Nine is odd, so each median is a time that was really measured, the fifth in order.
BENCHMARK(StartToMenu)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the benchmarks run, which is why this file has its own main. The link
    // under /proc gives the full path whatever the working folder.
    self = std::filesystem::read_symlink("/proc/self/exe");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
