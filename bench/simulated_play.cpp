// A thousand questions played by the bot on simulated time: the desktop game headless and fast,
// its questions and pictures served from a loopback server, in sessions of twenty minutes an hour
// apart. Prints the process's CPU seconds against the goal, and where a frame's CPU time goes:
// the game's update (components, routines, animators, and the saves they make), the rest of the
// frame (the bot, the host, web requests, scene loads), and what is left (start, the pauses and
// resumes between sessions). Simulated frames are not drawn, so drawing costs nothing here.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/DesktopGame.h"
#include "app/GameOptions.h"
#include "app/HostSettings.h"
#include "foundation/ContentAddresses.h"
#include "generate_questions.h"
#include "platform/engine/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

constexpr int questions = 1000;
constexpr double goalSeconds = questions * 0.002;  // 2 ms of CPU a question

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The generated question file and a picture for every picture question.
void Serve(LoopbackServer& server) {
    std::string file = GenerateQuestionFile(questions + questions / 5);
    const std::string fixed = "http://127.0.0.1:8765";
    for (size_t at = file.find(fixed); at != std::string::npos; at = file.find(fixed, at))
        file.replace(at, fixed.size(), server.Url(""));
    server.Route("/Json_files/ENGLISH_questions.json", {.body = file, .contentType = "application/json"});
    const std::string picture = ReadFile(std::filesystem::path(TT_ASSETS_DIR) / "LocalQuestionImages" /
                                         "guessThePicture_JSON_ID_68.jpg");
    static const char* kinds[] = {"guessThePicture_JSON", "withoutPicture_JSON", "QA_JSON", "trueFalse_JSON"};
    for (int i = 0; i < questions + questions / 5; ++i)
        server.Route("/pictures/s512/" + std::string(kinds[i % 4]) + "_ID_" + std::to_string(i) + ".jpg",
                     {.body = picture, .contentType = "image/jpeg"});
}

// The content server runs in a process of its own, so that its work (compressing what it
// serves) is not counted as the game's.
class ServerProcess {
public:
    ServerProcess() {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("no pipe for the content server");
        child_ = fork();
        if (child_ == 0) {
            close(channel[0]);
            LoopbackServer server;
            Serve(server);
            const std::string base = server.Url("");
            if (write(channel[1], base.data(), base.size()) < 0) _exit(1);
            close(channel[1]);
            pause();  // serves until killed
            _exit(0);
        }
        close(channel[1]);
        char buffer[256];
        const ssize_t got = child_ > 0 ? read(channel[0], buffer, sizeof buffer) : -1;
        close(channel[0]);
        if (got <= 0) throw std::runtime_error("the content server did not start");
        base_.assign(buffer, static_cast<size_t>(got));
    }
    ~ServerProcess() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Url(const std::string& path) const { return base_ + path; }

private:
    pid_t child_ = -1;
    std::string base_;
};

void BM_SimulatedPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        TempFolder folder;
        ServerProcess server;
        GameOptions options;
        options.dataDir = folder.path() / "data";
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(options.dataDir / engine::HostSettings::fileName) << R"({"language": "ENGLISH"})";
        options.headless = true;
        options.fast = true;
        options.startTime = 1772442000;
        options.seed = 1;
        options.autoplay = questions;
        options.sessionMinutes = 20;
        options.gapMinutes = 60;
        options.shopRate = 0.2;
        options.keepSharedPictures = false;  // as the simulator plays: nobody looks at them

        const double cpuBefore = ProcessCpuSeconds();
        double update = 0, between = 0, mark = 0;
        long frames = 0;
        {
            DesktopGame game(options);
            engine::Engine& engine = game.engine();
            // The addresses are read from the packed files with the engine; the loader asks for them later.
            auto& addresses = ContentAddresses::Current();
            for (auto& [language, address] : addresses.questionFiles)
                address = server.Url("/Json_files/" + language + "_questions.json");
            addresses.pictureHost = server.Url("/pictures/");
            if (auto* device = dynamic_cast<engine::DesktopDevice*>(&engine.device()))
                device->SetContentServer(addresses.pictureHost);
            // The counting hooks have no work of their own: frames are skipped as without them.
            const auto never = [] { return std::numeric_limits<double>::infinity(); };
            engine.AddFrameHook(
                engine::FrameHook::BeforeUpdate,
                [&] {
                    const double now = ThreadCpuSeconds();
                    if (mark > 0) between += now - mark;
                    mark = now;
                    ++frames;
                },
                never);
            engine.AddFrameHook(
                engine::FrameHook::AfterFrame,
                [&] {
                    const double now = ThreadCpuSeconds();
                    update += now - mark;
                    mark = now;
                },
                never);
            if (game.Run() != 0) state.SkipWithError("the bot did not play its questions");
        }
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        state.counters["cpu_s"] = cpu;
        state.counters["goal_ratio"] = cpu / goalSeconds;
        state.counters["update_s"] = update;
        state.counters["between_frames_s"] = between;
        state.counters["rest_s"] = cpu - update - between;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["us_per_frame"] = frames ? (update + between) / frames * 1e6 : 0;
        std::printf(
            "simulated play of %d questions: %.1f s of CPU (goal %.0f s, ratio %.2f); update %.1f s, "
            "between frames %.1f s, start and pauses %.1f s, %ld frames\n",
            questions, cpu, goalSeconds, cpu / goalSeconds, update, between, cpu - update - between, frames);
    }
}
BENCHMARK(BM_SimulatedPlay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
