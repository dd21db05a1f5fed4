#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/media/Picture.h"
#include "platform/net/WebRequests.h"
#include "questions/DownloadImagesController.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/QuestionsController.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace pictures {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of a PNG picture of one colour.
inline std::string PngBytes(int width, int height, uint32_t rgba) {
    TempFolder folder;
    const std::string path = (folder.path() / "p.png").string();
    EXPECT_TRUE(engine::Picture::Solid(width, height, rgba)->SavePng(path));
    return ReadFile(path);
}

inline uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffffu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

inline void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xff);
}

// A valid small PNG whose header declares another size, its checksum made to match: what a
// hostile picture host can send in a few hundred bytes.
inline std::string PngDeclaring(int width, int height) {
    std::string bytes = PngBytes(2, 2, 0x808080ff);
    PutBigEndian(bytes, 16, static_cast<uint32_t>(width), 4);
    PutBigEndian(bytes, 20, static_cast<uint32_t>(height), 4);
    PutBigEndian(bytes, 29, Crc32(std::string_view(bytes).substr(12, 17)), 4);
    return bytes;
}

// A PNG whose blocks are all there and whose header is sound, with its picture data damaged.
inline std::string PngWithBrokenBody(int width, int height) {
    std::string bytes = PngBytes(width, height, 0x336699ff);
    const size_t idat = bytes.find("IDAT");
    EXPECT_NE(idat, std::string::npos);
    for (size_t at = idat + 6; at < idat + 14 && at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

// A real JPEG of the shipped pictures.
inline std::string JpegBytes() {
    return ReadFile(std::filesystem::path(TT_SOURCE_DIR) /
                    "assets/LocalQuestionImages/guessThePicture_JSON_ID_1.jpg");
}

// A reply of the picture host.
inline LoopbackServer::Reply Answer(std::string body, int status = 200, double delaySeconds = 0) {
    LoopbackServer::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.delaySeconds = delaySeconds;
    return reply;
}

// One picture question of a question file: its key, picture version and picture address.
struct PictureQuestion {
    std::string key;
    int version = 1;
    std::string link;

    std::string identity() const { return "guessThePicture_JSON_ID_" + key; }
};

// A question file with the given picture questions, scheduled in `schedule` order.
inline std::string QuestionFile(const std::vector<PictureQuestion>& questions,
                                const std::vector<std::string>& schedule) {
    std::string json = R"({"schedule":[)";
    for (size_t i = 0; i < schedule.size(); ++i) json += (i ? ",\"" : "\"") + schedule[i] + "\"";
    json += R"(],"guessThePicture_JSON":{)";
    for (size_t i = 0; i < questions.size(); ++i) {
        const PictureQuestion& q = questions[i];
        json +=
            (i ? "," : "") + ("\"" + q.key + "\":{") +
            R"("question":"Which?","answers":[{"answer":"A","correct":true},{"answer":"B","correct":false}],)" +
            "\"link_to_picture\":\"" + q.link + "\",\"verzija_slike\":" + std::to_string(q.version) + "}";
    }
    return json + "}}";
}

// A game with the picture downloader on a kept-alive object, its own packed files, real web
// requests and a loopback picture host.
class PictureDownloadTest : public testing::Test {
protected:
    PictureDownloadTest() : game_(WithPackedRoot(packed_)), web_(game_.engine()) {
        game_.engine().scenes().SetBuildScene(0, "Start", [](engine::SceneObject& root) {
            root.AddChild("DownloadImages").AddComponent<DownloadImagesController>();
        });
        game_.engine().scenes().LoadScene(0);
        game_.Frame();
    }
    static GameHarness::Options WithPackedRoot(const TempFolder& packed) {
        GameHarness::Options options;
        options.packedRoot = packed.path().string();
        return options;
    }

    DownloadImagesController& controller() { return *DownloadImagesController::downloadImagesController; }
    std::filesystem::path cacheFolder() const {
        return DownloadImagesController::QUESTION_IMAGES_DIRECTORY_PATH;
    }

    void PackPicture(const std::string& identity, const std::string& bytes) {
        WriteFile(packed_.path() / "LocalQuestionImages" / (identity + ".jpg"), bytes);
    }

    // Stores the question file as the cached one and parses it, as the loader does.
    void Parse(const std::vector<PictureQuestion>& questions, std::vector<std::string> schedule = {}) {
        if (schedule.empty())
            for (const auto& q : questions) schedule.push_back(q.identity());
        JsonController::StoreJsonInMemory("ENGLISH", QuestionFile(questions, schedule));
        QuestionsController::ParseAllQuestionsFromJson();
    }

    static QuestionModel& Question(const std::string& identity) {
        return *QuestionsController::questionsDictionary.at(identity).question;
    }
    static QuestionImageState State(const std::string& identity) {
        return Question(identity).Question_ImageState();
    }

    static int CountDownloaded(const std::vector<PictureQuestion>& questions) {
        int count = 0;
        for (const auto& q : questions)
            count += State(q.identity()) == QuestionImageState::QuestionImageDownloaded;
        return count;
    }

    // Steps frames of `frameSeconds` until `done` holds, giving the server threads time between frames.
    bool StepUntil(const std::function<bool()>& done, double frameSeconds = GameHarness::frameSeconds,
                   double realSeconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            game_.engine().Step(frameSeconds);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }

    // A new downloader, as at the next start of the game: what failed in this run is forgotten.
    void RestartDownloader() {
        controller().object().Destroy();
        game_.Frame();
        game_.engine().scenes().LoadScene(0);
        game_.Frame();
        ASSERT_NE(DownloadImagesController::downloadImagesController, nullptr);
    }

    // Starts a run and steps until it is over.
    void DownloadAll() {
        controller().QuestionImagesStartDownload();
        ASSERT_TRUE(StepUntil([] { return !DownloadImagesController::imagesDownloadInProgress; }))
            << "the picture download did not end";
    }

    TempFolder packed_;
    GameHarness game_;
    engine::WebRequests web_;
    LoopbackServer server_;
};

}  // namespace pictures
