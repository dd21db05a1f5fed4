#include "questions/DownloadImagesController.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/PackedFiles.h"
#include "platform/net/WebRequests.h"
#include "questions/PictureFileName.h"
#include "questions/QuestionImageState.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"

DownloadImagesController* DownloadImagesController::downloadImagesController = nullptr;
std::string DownloadImagesController::QUESTION_IMAGES_DIRECTORY_PATH;
bool DownloadImagesController::imagesDownloadInProgress = false;

namespace {

const std::string kPackedImagesFolder = "LocalQuestionImages/";
const std::string kPartialEnding = ".part";

QuestionModel* FindQuestion(const std::string& questionID) {
    auto found = QuestionsController::questionsDictionary.find(questionID);
    return found == QuestionsController::questionsDictionary.end() ? nullptr : found->second.question.get();
}

// All the bytes of a regular file; false when it is no such file or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return false;
    std::ifstream file(path, std::ios::binary);
    bytes.resize(size);
    return file && file.read(bytes.data(), static_cast<std::streamsize>(size));
}

}  // namespace

void DownloadImagesController::Awake() {
    if (downloadImagesController && downloadImagesController != this) {
        // The one of an earlier scene lives on.
        object().Destroy();
        return;
    }
    downloadImagesController = this;
    engine::Engine& engine = object().engine();
    QUESTION_IMAGES_DIRECTORY_PATH = (engine.persistentDataPath() / "QuestionImages").string();
    engine.scenes().KeepAlive(object());
}

void DownloadImagesController::OnDisable() {
    // The engine stops the routine with its owner.
    imagesDownloadInProgress = false;
    downloadRoutine_ = 0;
}

void DownloadImagesController::OnDestroy() {
    if (downloadImagesController != this) return;
    downloadImagesController = nullptr;
    imagesDownloadInProgress = false;
}

void DownloadImagesController::QuestionImagesStartDownload() {
    QuestionImagesStopDownload();
    imagesDownloadInProgress = true;
    downloadRoutine_ = StartRoutine(DownloadImagesForQuestions(GetListOfQuestionsForDownloadingimages()));
}

void DownloadImagesController::QuestionImagesStopDownload() {
    imagesDownloadInProgress = false;
    if (downloadRoutine_ != 0) StopRoutine(downloadRoutine_);
    downloadRoutine_ = 0;
}

std::vector<std::string> DownloadImagesController::GetListOfQuestionsForDownloadingimages() {
    std::vector<std::string> questionIDs;
    for (const std::string& questionID : QuestionsController::questionSchedule) {
        const QuestionModel* question = FindQuestion(questionID);
        if (!question) {
            spdlog::warn("scheduled question {} is not in the question bank: its picture is not downloaded",
                         questionID);
            continue;
        }
        if (question->Question_ImageState() == QuestionImageState::QuestionImageNotDownloaded)
            questionIDs.push_back(questionID);
    }
    return questionIDs;
}

std::string DownloadImagesController::ReturnCachedImagePath(const std::string& questionID) {
    return QUESTION_IMAGES_DIRECTORY_PATH + "/" + PictureFileName::ForQuestion(questionID);
}

engine::PictureHandle DownloadImagesController::GetSpriteFromPath(const std::string& filePath) {
    std::error_code error;
    if (!std::filesystem::exists(filePath, error)) return nullptr;
    std::string bytes;
    if (!ReadWholeFile(filePath, bytes)) {
        spdlog::warn("picture file {} could not be read", filePath);
        return nullptr;
    }
    return engine::Picture::Decode(bytes, filePath);
}

engine::PictureHandle DownloadImagesController::GetSpriteFromResources(const std::string& questionID) {
    const std::string path = kPackedImagesFolder + questionID + ".jpg";
    const engine::PackedFiles& packedFiles = engine::Engine::Get().packedFiles();
    if (!packedFiles.Exists(path)) return nullptr;
    auto bytes = packedFiles.ReadAll(path);
    return bytes ? engine::Picture::Decode(*bytes, path) : nullptr;
}

engine::PictureHandle DownloadImagesController::GetQuestionSprite(const QuestionModel& question) {
    switch (question.Question_ImageState()) {
        case QuestionImageState::QuestionImageDownloaded:
            return GetSpriteFromPath(ReturnCachedImagePath(question.question_ID));
        case QuestionImageState::QuestionImageInResources:
            return GetSpriteFromResources(question.question_ID);
        case QuestionImageState::QuestionImageNotDownloaded:
            break;
    }
    return nullptr;
}

engine::Routine DownloadImagesController::DownloadImagesForQuestions(std::vector<std::string> questionIDs) {
    std::error_code error;
    std::filesystem::create_directories(QUESTION_IMAGES_DIRECTORY_PATH, error);
    if (error)
        spdlog::error("picture cache {} could not be made: {}", QUESTION_IMAGES_DIRECTORY_PATH,
                      error.message());

    for (const std::string& questionID : questionIDs) {
        // Looked up by identity each time: a parse may rebuild the bank while a request is in flight.
        const QuestionModel* question = FindQuestion(questionID);
        if (!question) continue;
        const std::string url = question->question_ImageUrl;
        if (!engine::WebRequests::Exists()) {
            spdlog::error("no web requests: picture of {} not downloaded", questionID);
            break;
        }
        const engine::WebResponse response = co_await engine::WebRequests::Current().Get(
            url, engine::WebRequestOptions{.maxBytes = maxPictureBytes});

        if (!response.succeeded()) {
            spdlog::warn(
                "picture of {} not downloaded from {}: {}", questionID, url,
                response.networkError ? response.error : "status " + std::to_string(response.status));
        } else if (StoreDownloadedImage(questionID, response.body)) {
            if (QuestionModel* downloaded = FindQuestion(questionID))
                downloaded->Question_ImageState(QuestionImageState::QuestionImageDownloaded);
        }
        Reach("picture download progress", ShellLinks::links.downloadProgressChanged);
    }
    co_await engine::Wait::Seconds(1);
    imagesDownloadInProgress = false;
}

bool DownloadImagesController::StoreDownloadedImage(const std::string& questionID, const std::string& bytes) {
    const std::string context = "downloaded picture of " + questionID;
    if (!engine::Picture::Decode(bytes, context)) return false;

    const std::filesystem::path target = ReturnCachedImagePath(questionID);
    std::filesystem::path partial = target;
    partial += kPartialEnding;
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            spdlog::error("{}: could not write {}", context, partial.string());
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        spdlog::error("{}: could not move it to {}: {}", context, target.string(), error.message());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}
