#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/WebRequests.h"
#include "questions/DownloadImagesController.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "support/LoopbackServer.h"

namespace {

constexpr const char* kPicture = "guessThePicture_JSON_ID_1.jpg";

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

// range(0) questions whose pictures all come from the same address; each iteration downloads
// them all into the picture cache, up to the last picture (the one-second tail is not timed).
void BM_PictureDownload(benchmark::State& state) {
    LoopbackServer server;
    const LoopbackServer::Reply reply = ShippedPicture();
    server.Route("/s512/picture.jpg", reply);

    BenchFolder data;
    BenchFolder packed;
    engine::EngineConfig config;
    config.dataFolder = data.path;
    config.packedRoot = packed.path.string();
    engine::Engine engine(std::move(config));
    engine::WebRequests web(engine);
    Language::ForgetSelectedLanguage();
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
        questions += (i ? ",\"" : "\"") + key + R"(":{"question":"?","link_to_picture":")" +
                     server.Url("/s512/picture.jpg") + R"(","verzija_slike":1})";
    }
    JsonController::StoreJsonInMemory(
        "ENGLISH", "{\"schedule\":[" + schedule + "],\"guessThePicture_JSON\":{" + questions + "}}");
    QuestionsController::ParseAllQuestionsFromJson();

    DownloadImagesController& controller = *DownloadImagesController::downloadImagesController;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [identity, item] : QuestionsController::questionsDictionary)
            item.question->Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
        state.ResumeTiming();

        controller.QuestionImagesStartDownload();
        while (QuestionsController::ReturnTotalNumberOfDownloadedImages() < count &&
               DownloadImagesController::imagesDownloadInProgress)
            engine.Step(1.0 / 60);

        state.PauseTiming();
        controller.QuestionImagesStopDownload();
        if (QuestionsController::ReturnTotalNumberOfDownloadedImages() != count)
            state.SkipWithError("a picture was not downloaded");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * static_cast<int64_t>(reply.body.size()));
}

// The same pictures fetched with plain libcurl, one blocking transfer after another, the body
// kept in memory and nothing written.
void BM_PlainCurl(benchmark::State& state) {
    LoopbackServer server;
    const LoopbackServer::Reply reply = ShippedPicture();
    server.Route("/s512/picture.jpg", reply);
    const std::string url = server.Url("/s512/picture.jpg");
    const auto count = static_cast<int>(state.range(0));

    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            std::string body;
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(
                easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* out) {
                    static_cast<std::string*>(out)->append(data, size * n);
                    return size * n;
                });
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
            if (curl_easy_perform(easy) != CURLE_OK || body.size() != reply.body.size())
                state.SkipWithError("plain curl failed");
            curl_easy_cleanup(easy);
        }
    }
    curl_global_cleanup();
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * static_cast<int64_t>(reply.body.size()));
}

BENCHMARK(BM_PictureDownload)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCurl)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
