#include "questions/DownloadImagesController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/PictureLoader.h"
#include "platform/net/WebRequests.h"
#include "platform/store/Store.h"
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
    SaveRecordedStates();
}

void DownloadImagesController::OnDestroy() {
    SaveRecordedStates();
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
    SaveRecordedStates();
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
        case QuestionImageState::QuestionImageDownloaded: {
            engine::PictureHandle picture = GetSpriteFromPath(ReturnCachedImagePath(question.question_ID));
            // Only its header was checked when it arrived.
            if (!picture) {
                spdlog::warn("the downloaded picture of {} cannot be shown: it will be downloaded again",
                             question.question_ID);
                if (QuestionModel* missing = FindQuestion(question.question_ID))
                    missing->Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
            }
            return picture;
        }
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
    const engine::WebRequestOptions options{.timeoutSeconds = limits.timeoutSeconds,
                                            .maxBytes = maxPictureBytes,
                                            .connectTimeoutSeconds = limits.connectTimeoutSeconds,
                                            .lowSpeedBytesPerSecond = limits.lowSpeedBytesPerSecond,
                                            .lowSpeedSeconds = limits.lowSpeedSeconds};

    // Requests in flight, in the order they were sent; a stopped run aborts them.
    struct Pending {
        std::string questionID;
        std::string url;
        std::shared_ptr<engine::WebRequest> request;
    };
    struct InFlight {
        std::vector<Pending> pending;
        ~InFlight() {
            for (Pending& p : pending) p.request->Abort();
        }
    } inFlight;
    std::vector<Pending>& pending = inFlight.pending;

    size_t next = 0;
    while (true) {
        // Sent in schedule order, so that the first questions' pictures come first.
        while (pending.size() < picturesInFlight && next < questionIDs.size()) {
            const std::string& questionID = questionIDs[next++];
            // Looked up by identity: a parse may rebuild the bank while requests are in flight.
            const QuestionModel* question = FindQuestion(questionID);
            if (!question) continue;
            if (!engine::WebRequests::Exists()) {
                spdlog::error("no web requests: picture of {} not downloaded", questionID);
                next = questionIDs.size();
                break;
            }
            pending.push_back({questionID, question->question_ImageUrl,
                               engine::WebRequests::Current().Get(question->question_ImageUrl, options)});
        }
        if (pending.empty()) break;

        // Wakes for an ended request, or for a batch that has waited unsaved long enough.
        co_await engine::Wait::Until([this, &pending] {
            return std::any_of(pending.begin(), pending.end(),
                               [](const Pending& p) { return p.request->done(); }) ||
                   (unsavedStates_ > 0 && Now() - firstUnsavedTime_ >= saveEverySeconds);
        });
        SaveRecordedStatesWhenDue();
        if (std::none_of(pending.begin(), pending.end(), [](const Pending& p) { return p.request->done(); }))
            continue;
        lastProgressTime_ = Now();
        std::vector<Pending> ended;
        std::erase_if(pending, [&ended](Pending& p) {
            if (!p.request->done()) return false;
            ended.push_back(std::move(p));
            return true;
        });
        for (Pending& p : ended) RecordAnswer(p.questionID, p.url, p.request->response());
        SaveRecordedStatesWhenDue();
        Reach("picture download progress", ShellLinks::links.downloadProgressChanged);
    }
    SaveRecordedStates();
    co_await engine::Wait::Seconds(1);
    imagesDownloadInProgress = false;
}

void DownloadImagesController::RecordAnswer(const std::string& questionID, const std::string& url,
                                            engine::WebResponse response) {
    if (!response.succeeded()) {
        spdlog::warn("picture of {} not downloaded from {}: {}", questionID, url,
                     response.networkError ? response.error : "status " + std::to_string(response.status));
        return;
    }
    if (!StoreDownloadedImage(questionID, response.body)) return;
    // The file is whole in its place before its state says so.
    QuestionModel* question = FindQuestion(questionID);
    if (!question) return;
    question->Question_ImageStateUnsaved(QuestionImageState::QuestionImageDownloaded);
    if (unsavedStates_++ == 0) firstUnsavedTime_ = Now();
}

void DownloadImagesController::SaveRecordedStatesWhenDue() {
    if (unsavedStates_ >= saveEveryPictures ||
        (unsavedStates_ > 0 && Now() - firstUnsavedTime_ >= saveEverySeconds))
        SaveRecordedStates();
}

void DownloadImagesController::SaveRecordedStates() {
    if (unsavedStates_ == 0) return;
    unsavedStates_ = 0;
    // The pictures reach the disk before the states that say they are there.
    engine::Engine& engine = engine::Engine::Get();
    engine.dataFiles().SyncWrites();
    engine.store().Save();
}

bool DownloadImagesController::StoreDownloadedImage(const std::string& questionID, const std::string& bytes) {
    const std::string context = "downloaded picture of " + questionID;
    if (!engine::Picture::Acceptable(bytes, context)) return false;
    // Flushed with its batch, before the batch's states are saved.
    if (!engine::Engine::Get().dataFiles().WriteAtomically(ReturnCachedImagePath(questionID), bytes,
                                                           engine::DataFiles::Flush::Later)) {
        spdlog::error("{}: could not be kept in the picture cache", context);
        return false;
    }
    return true;
}
