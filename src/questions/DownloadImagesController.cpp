#include "questions/DownloadImagesController.h"

#include <spdlog/spdlog.h>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/PictureLoader.h"
#include "platform/net/WebRequests.h"
#include "questions/PictureFileName.h"
#include "questions/QuestionImageState.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"

DownloadImagesController* DownloadImagesController::downloadImagesController = nullptr;
std::string DownloadImagesController::QUESTION_IMAGES_DIRECTORY_PATH;
bool DownloadImagesController::imagesDownloadInProgress = false;
DownloadImagesController::PictureRequestLimits DownloadImagesController::pictureRequestLimits;

void DownloadImagesController::ResetStaticState() {
    downloadImagesController = nullptr;
    QUESTION_IMAGES_DIRECTORY_PATH.clear();
    imagesDownloadInProgress = false;
    pictureRequestLimits = {};
}

namespace {

const bool resetRegistered = engine::ProcessState::AddReset(&DownloadImagesController::ResetStaticState);

const std::string kPackedImagesFolder = "LocalQuestionImages/";
const std::string kImagesFolder = "QuestionImages";

double Now() {
    return engine::Engine::Get().time().unscaledTime();
}

QuestionModel* FindQuestion(const std::string& questionID) {
    auto found = QuestionsController::questionsDictionary.find(questionID);
    return found == QuestionsController::questionsDictionary.end() ? nullptr : found->second.question.get();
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
    QUESTION_IMAGES_DIRECTORY_PATH = engine.dataFiles().FullPath(kImagesFolder);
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
    lastProgressTime_ = Now();
    downloadRoutine_ = StartRoutine(DownloadImagesForQuestions(GetListOfQuestionsForDownloadingimages()));
}

bool DownloadImagesController::ImagesDownloadRunning() {
    if (!imagesDownloadInProgress) return false;
    DownloadImagesController* self = downloadImagesController;
    if (!self || self->downloadRoutine_ == 0 ||
        !self->object().engine().RoutineRunning(self->downloadRoutine_)) {
        spdlog::warn("the picture download ended without saying so");
        if (self) self->downloadRoutine_ = 0;
        imagesDownloadInProgress = false;
        return false;
    }
    if (Now() - self->lastProgressTime_ > pictureRequestLimits.stallSeconds) {
        spdlog::warn("the picture download stalled for {} s: stopped", Now() - self->lastProgressTime_);
        self->QuestionImagesStopDownload();
        return false;
    }
    return true;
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
    return engine::PictureLoader::Load(engine::Engine::Get().dataFiles(), filePath, maxPictureBytes);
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
    if (!engine::Engine::Get().dataFiles().MakeFolder(QUESTION_IMAGES_DIRECTORY_PATH))
        spdlog::error("picture cache {} could not be made", QUESTION_IMAGES_DIRECTORY_PATH);
    const PictureRequestLimits& limits = pictureRequestLimits;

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
            url, engine::WebRequestOptions{.timeoutSeconds = limits.timeoutSeconds,
                                           .maxBytes = maxPictureBytes,
                                           .connectTimeoutSeconds = limits.connectTimeoutSeconds,
                                           .lowSpeedBytesPerSecond = limits.lowSpeedBytesPerSecond,
                                           .lowSpeedSeconds = limits.lowSpeedSeconds});
        lastProgressTime_ = Now();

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
    if (!engine::Picture::Acceptable(bytes, context)) return false;
    if (!engine::Engine::Get().dataFiles().WriteAtomically(ReturnCachedImagePath(questionID), bytes)) {
        spdlog::error("{}: could not be kept in the picture cache", context);
        return false;
    }
    return true;
}
