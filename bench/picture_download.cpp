// 300 question pictures downloaded into the picture cache by the game in its paced loop at 60 Hz
// (a frame, then the gap until the next one is due), against plain libcurl fetching the same
// pictures one after another over one kept-alive connection from the same loopback server. Both
// run in each iteration; "ratio" is the game's time over plain curl's. The data folder is made in
// TMPDIR: on a file system without a journal, making a file skips every inode freed there in the
// last 30 s, so that TMPDIR=/dev/shm keeps other programs' deletions out of the figure.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/FramePacer.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/WebRequests.h"
#include "platform/store/Store.h"
#include "questions/DownloadImagesController.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "support/LoopbackServer.h"

namespace {

constexpr const char* kPicture = "guessThePicture_JSON_ID_1.jpg";
using Clock = std::chrono::steady_clock;

// The CPU time of the calling thread.
std::chrono::duration<double> ThreadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A temporary folder removed with the object.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trivia-trail-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The answer of the picture host: one shipped 512-pixel picture.
LoopbackServer::Reply ShippedPicture() {
    LoopbackServer::Reply reply;
    reply.body = ReadFile(std::filesystem::path(TT_SOURCE_DIR) / "content/pictures/s512" / kPicture);
    reply.contentType = "image/jpeg";
    return reply;
}

// Fetches `count` times over one easy handle, so that libcurl keeps its connection alive.
bool PlainCurl(const std::string& url, int count, size_t expectedBytes) {
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* out) {
            static_cast<std::string*>(out)->append(data, size * n);
            return size * n;
        });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        body.clear();
        ok = curl_easy_perform(easy) == CURLE_OK && body.size() == expectedBytes;
    }
    curl_easy_cleanup(easy);
    return ok;
}

// range(0) questions whose pictures all come from the same address; each iteration has the game
// download them all into an empty cache, timed up to the moment the last picture is recorded and
// saved, in a frame or between frames (the run's one-second tail is not timed); then plain curl
// fetches them. "frames": stepped per iteration; "game_cpu_ms": the main thread's CPU for the game's
// part, up to the end of the gap in which the last picture was saved; "connections": opened per
// iteration.
void BM_PictureDownload(benchmark::State& state) {
    spdlog::set_level(spdlog::level::err);
    LoopbackServer server(LoopbackServer::KeepAlive{.requestsPerConnection = 100000});
    const LoopbackServer::Reply reply = ShippedPicture();
    server.Route("/s512/picture.jpg", reply);
    const std::string url = server.Url("/s512/picture.jpg");

    BenchFolder data;
    BenchFolder packed;
    engine::EngineConfig config;
    config.dataFolder = data.path;
    config.packedRoot = packed.path.string();
    engine::Engine engine(std::move(config));
    engine::WebRequests web(engine);
    Language::ForgetSelectedLanguage();
    ShellLinks::links.downloadProgressChanged = [] {};  // no dialog open
    engine.scenes().SetBuildScene(0, "Start", [](engine::SceneObject& root) {
        root.AddChild("DownloadImages").AddComponent<DownloadImagesController>();
    });
    engine.scenes().LoadScene(0);

    const auto count = static_cast<int>(state.range(0));
    std::string schedule;
    std::string questions;
    for (int i = 0; i < count; ++i) {
        const std::string key = std::to_string(i);
        schedule += (i ? ",\"" : "\"") + ("guessThePicture_JSON_ID_" + key) + "\"";
        questions += (i ? ",\"" : "\"") + key + R"(":{"question":"?","link_to_picture":")" + url +
                     R"(","verzija_slike":1})";
    }
    JsonController::StoreJsonInMemory(
        "ENGLISH", "{\"schedule\":[" + schedule + "],\"guessThePicture_JSON\":{" + questions + "}}");
    QuestionsController::ParseAllQuestionsFromJson();

    DownloadImagesController& controller = *DownloadImagesController::downloadImagesController;
    // The moment every picture is recorded and saved, seen after each frame and each work between
    // frames. The pictures are counted again only after a commit of the store.
    std::optional<Clock::time_point> allSaved;
    uint64_t countedAtCommit = 0;
    const auto noteAllSaved = [&] {
        const engine::Store& store = engine.store();
        if (allSaved || store.commits() == countedAtCommit || store.DirtyCount() > 0) return false;
        countedAtCommit = store.commits();
        if (QuestionsController::ReturnTotalNumberOfDownloadedImages() == count) allSaved = Clock::now();
        return false;
    };
    engine.gap().AddWork(noteAllSaved);
    Clock::duration game{0}, curl{0};
    std::chrono::duration<double> gameCpu{0};  // the main thread's, frames and gaps
    int frames = 0;
    const uint64_t connectionsBefore = web.connectionsMade();
    // The caches of earlier iterations, moved aside: deleting them at once would time the file
    // system instead of the game, as one without a journal skips every inode freed in the last
    // 30 s when it makes a file.
    BenchFolder earlierCaches;
    int iteration = 0;
    for (auto _ : state) {
        // A first download: no picture in the cache yet.
        std::error_code ignored;
        std::filesystem::rename(DownloadImagesController::QUESTION_IMAGES_DIRECTORY_PATH,
                                earlierCaches.path / std::to_string(iteration++), ignored);
        {
            engine::Store::SavesHeld oneSave(engine.store());
            for (auto& [identity, item] : QuestionsController::questionsDictionary)
                item.question->Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
        }

        allSaved.reset();
        countedAtCommit = engine.store().commits();
        FramePacer pacer(60);
        const Clock::time_point start = Clock::now();
        const auto cpuStart = ThreadCpu();
        controller.QuestionImagesStartDownload();
        while (!allSaved && DownloadImagesController::imagesDownloadInProgress) {
            engine.Step(pacer.Step(Clock::now()));
            ++frames;
            noteAllSaved();
            if (!allSaved) engine.gap().RunUntil(pacer.NextFrame(Clock::now()));
        }
        gameCpu += ThreadCpu() - cpuStart;
        controller.QuestionImagesStopDownload();
        if (!allSaved) {
            state.SkipWithError("a picture was not downloaded or its state not saved");
            break;
        }
        const Clock::time_point downloaded = *allSaved;

        const Clock::time_point curlStart = Clock::now();
        if (!PlainCurl(url, count, reply.body.size())) state.SkipWithError("plain curl failed");
        const Clock::time_point end = Clock::now();
        game += downloaded - start;
        curl += end - curlStart;
        state.SetIterationTime(std::chrono::duration<double>(downloaded - start).count());
    }
    const double ratio = std::chrono::duration<double>(game) / std::chrono::duration<double>(curl);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["game_ms"] = std::chrono::duration<double, std::milli>(game).count() / iterations;
    state.counters["game_cpu_ms"] = gameCpu.count() * 1000 / iterations;
    state.counters["curl_ms"] = std::chrono::duration<double, std::milli>(curl).count() / iterations;
    state.counters["ratio"] = ratio;
    state.counters["frames"] = frames / iterations;
    state.counters["connections"] =
        static_cast<double>(web.connectionsMade() - connectionsBefore) / iterations;
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("goal: ratio <= 1.5");
    std::printf("picture download of %d: ratio %.2f against plain curl (goal <= 1.5)\n", count, ratio);
}

BENCHMARK(BM_PictureDownload)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
