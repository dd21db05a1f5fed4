/*
 * Fetches missing question pictures into the cache folder and picks the picture to show for a
 * question. A run is one coroutine: its requests end, their bytes are judged, a writer thread puts
 * them on disk, and only then is the question's state recorded and, in batches, saved. Display
 * goes by that same state, and a cached file found damaged sets it back, so that a later listing
 * picks the question up again. Awake must have set the folder before a cached path is built, and
 * starting a run first stops the one before. Questions are found by identity each time, since the
 * bank may be rebuilt during a run.
 */
#include "questions/DownloadImagesController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "foundation/Reach.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFileWriter.h"
#include "platform/files/DataFiles.h"
#include "platform/files/FileCheck.h"
#include "platform/files/PackedFiles.h"
#include "platform/media/PictureLoader.h"
#include "platform/net/WebRequests.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "questions/PictureFileName.h"
#include "questions/QuestionImageState.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"

DownloadImagesController* DownloadImagesController::downloadImagesController = nullptr;
std::string DownloadImagesController::QUESTION_IMAGES_DIRECTORY_PATH;
bool DownloadImagesController::imagesDownloadInProgress = false;
DownloadImagesController::PictureRequestLimits DownloadImagesController::pictureRequestLimits;

// Clears the statics alone: a running routine and states still unsaved belong to the object and
// are dealt with in OnDisable and OnDestroy.
void DownloadImagesController::ResetStaticState() {
    downloadImagesController = nullptr;
    QUESTION_IMAGES_DIRECTORY_PATH.clear();
    imagesDownloadInProgress = false;
    pictureRequestLimits = {};
}

namespace {

// The constant is there for its initializer, which registers the reset during static
// initialization without a call from elsewhere.
const bool resetRegistered = engine::ProcessState::AddReset(&DownloadImagesController::ResetStaticState);

const std::string kPackedImagesFolder = "LocalQuestionImages/";
const std::string kImagesFolder = "QuestionImages";
constexpr std::string_view kImageCheckEnding = "_questionImageCheck";

double Now() {
    return engine::Engine::Get().time().unscaledTime();
}

// Null when the bank has no such question. The bank owns the result, so it must not be kept across
// a wait of the download routine.
QuestionModel* FindQuestion(const std::string& questionID) {
    auto found = QuestionsController::questionsDictionary.find(questionID);
    return found == QuestionsController::questionsDictionary.end() ? nullptr : found->second.question.get();
}

bool NetworkReachable() {
    return engine::Engine::Get().device().internetReachability() != engine::NetworkReachability::NotReachable;
}

// A client error other than a timeout or a request to slow down will be the same next time.
bool IsLastingClientError(long status) {
    // So 404 is lasting, while 408, 429 and 503 are worth another try.
    return status >= 400 && status < 500 && status != 408 && status != 429;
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
    // The paths of cached pictures are built on this folder; with it still empty they would begin
    // at "/".
    QUESTION_IMAGES_DIRECTORY_PATH = engine.dataFiles().FullPath(kImagesFolder);
    engine.scenes().KeepAlive(object());
}

void DownloadImagesController::OnEnable() {
    // Read afresh here, so that the first check compares with the network as it is now and not
    // with the field's default.
    lastReachability_ = object().engine().device().internetReachability();
    InvokeRepeating("CheckIfNetworkCameBack", 1, 1, [this] { CheckIfNetworkCameBack(); });
}

void DownloadImagesController::CheckIfNetworkCameBack() {
    // Only the step from no network to some network counts: a change from mobile data to Wi-Fi
    // does not. A loss and return that both fall between two checks goes unnoticed.
    const engine::NetworkReachability now = object().engine().device().internetReachability();
    const bool cameBack = lastReachability_ == engine::NetworkReachability::NotReachable &&
                          now != engine::NetworkReachability::NotReachable;
    // Stored before the early return, so that one return of the network is acted on once.
    lastReachability_ = now;
    if (!cameBack || failedThisRun_.empty()) return;
    spdlog::info("the network is back: {} failed pictures are tried again", failedThisRun_.size());
    // Must come before the restart, because the list of the new run leaves out what is in this
    // set.
    failedThisRun_.clear();
    // A run asks for each question once, so emptying the set would not bring the failed ones back
    // into it: the run is started anew. With no run going on, the next start finds them in its
    // list.
    if (ImagesDownloadRunning()) QuestionImagesStartDownload();
}

void DownloadImagesController::OnDisable() {
    CancelInvoke("CheckIfNetworkCameBack");
    // The engine stops the routine with its owner.
    imagesDownloadInProgress = false;
    // Zero stands for no routine, so that a later stop does not reach for one that has ended.
    downloadRoutine_ = 0;
    SaveRecordedStates();
}

void DownloadImagesController::OnDestroy() {
    SaveRecordedStates();
    // A duplicate that Awake destroyed also comes through here and must not clear the pointer to
    // the controller that lives on.
    if (downloadImagesController != this) return;
    downloadImagesController = nullptr;
    imagesDownloadInProgress = false;
}

void DownloadImagesController::QuestionImagesStartDownload() {
    // Two runs side by side would ask for the same pictures twice. The stop also saves what the
    // earlier run had recorded.
    QuestionImagesStopDownload();
    imagesDownloadInProgress = true;
    // Set before the run is first asked about; the time left by an earlier run could make the new
    // one look stalled at once.
    lastProgressTime_ = Now();
    downloadRoutine_ = StartRoutine(DownloadImagesForQuestions(GetListOfQuestionsForDownloadingimages()));
}

bool DownloadImagesController::ImagesDownloadRunning() {
    if (!imagesDownloadInProgress) return false;
    DownloadImagesController* self = downloadImagesController;
    // The flag alone is not proof of a run, so the engine is asked about the routine too. Without
    // this, a routine that ended before its last line would leave the flag set and block new runs.
    if (!self || self->downloadRoutine_ == 0 ||
        !self->object().engine().RoutineRunning(self->downloadRoutine_)) {
        spdlog::warn("the picture download ended without saying so");
        if (self) self->downloadRoutine_ = 0;
        imagesDownloadInProgress = false;
        return false;
    }
    // By default 200 s against 180 s for a whole request: one that uses up its full time still
    // ends, and moves lastProgressTime_, before the run is taken for stalled.
    if (Now() - self->lastProgressTime_ > pictureRequestLimits.stallSeconds) {
        spdlog::warn("the picture download stalled for {} s: stopped", Now() - self->lastProgressTime_);
        self->QuestionImagesStopDownload();
        return false;
    }
    return true;
}

void DownloadImagesController::QuestionImagesStopDownload() {
    imagesDownloadInProgress = false;
    // Ending the routine destroys its local objects, which abort the requests in flight and drop
    // the writer.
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
        if (question->Question_ImageState() != QuestionImageState::QuestionImageNotDownloaded) continue;
        if (question->QuestionImageRefused()) continue;
        // This is static and may run with no controller; then no failures are known and nothing is
        // left out for them.
        if (downloadImagesController && downloadImagesController->failedThisRun_.contains(questionID))
            continue;
        questionIDs.push_back(questionID);
    }
    return questionIDs;
}

int32_t DownloadImagesController::NumberOfPicturesThatCanStillCome() {
    int32_t count = 0;
    // Goes over the whole bank, not just the schedule; each true adds one.
    for (const auto& [questionID, item] : QuestionsController::questionsDictionary)
        count += PictureCanStillCome(*item.question);
    return count;
}

bool DownloadImagesController::PictureCanStillCome(const QuestionModel& question) {
    if (question.Question_ImageState() != QuestionImageState::QuestionImageNotDownloaded) return false;
    if (question.QuestionImageRefused()) return false;
    // The test for an empty set comes first, so that the usual case builds no string for the
    // lookup.
    const bool failed = downloadImagesController && !downloadImagesController->failedThisRun_.empty() &&
                        downloadImagesController->failedThisRun_.contains(std::string(question.question_ID));
    // Offline, a failed picture still counts as able to come, because CheckIfNetworkCameBack
    // forgets the failures when the network returns.
    return !failed || !NetworkReachable();
}

std::string DownloadImagesController::ReturnCachedImagePath(const std::string& questionID) {
    return QUESTION_IMAGES_DIRECTORY_PATH + "/" + PictureFileName::ForQuestion(questionID);
}

engine::PictureHandle DownloadImagesController::GetSpriteFromPath(const std::string& filePath) {
    return engine::PictureLoader::Load(engine::Engine::Get().dataFiles(), filePath, maxPictureBytes);
}

engine::PictureHandle DownloadImagesController::GetSpriteFromResources(const std::string& questionID) {
    const engine::PackedFiles& packedFiles = engine::Engine::Get().packedFiles();
    // For a question "q7" and a language "X", "LocalQuestionImages/X/q7.jpg" is tried before
    // "LocalQuestionImages/q7.jpg".
    std::string path = kPackedImagesFolder + Language::SELECTED_LANGUAGE() + "/" + questionID + ".jpg";
    if (!packedFiles.Exists(path)) path = kPackedImagesFolder + questionID + ".jpg";
    if (!packedFiles.Exists(path)) return nullptr;
    auto bytes = packedFiles.ReadAll(path);
    return bytes ? engine::Picture::Decode(*bytes, path) : nullptr;
}

// "q7" gives "q7_questionImageCheck". Writing, reading and deleting the check must all go through
// this key.
std::string DownloadImagesController::ReturnImageCheckKey(const std::string& questionID) {
    std::string key = questionID;
    key.append(kImageCheckEnding);
    return key;
}

engine::PictureHandle DownloadImagesController::LoadDownloadedImage(const std::string& questionID) {
    engine::Engine& engine = engine::Engine::Get();
    engine::Store& store = engine.store();
    const std::string path = ReturnCachedImagePath(questionID);
    const std::string checkKey = ReturnImageCheckKey(questionID);
    const std::optional<std::string> bytes = engine.dataFiles().ReadAll(path, maxPictureBytes);
    const bool checked = store.HasKey(checkKey);
    // Stays empty as long as the file holds up. The first test that fails fills it, the later ones
    // are then skipped, and the text ends up in the log.
    std::string_view fault;
    engine::PictureHandle picture;
    if (!bytes) {
        fault = "its file is missing";
    } else if (checked) {
        // A check whose text cannot be read counts the same as one that does not match.
        const auto check = engine::FileCheck::FromText(store.GetString(checkKey));
        if (!check || !check->Matches(*bytes)) fault = "its file is not the picture that was downloaded";
    } else if (!engine::Picture::Acceptable(*bytes, path)) {
        fault = "its file is not a whole picture";
    }
    // Only its header and blocks were checked when it arrived.
    if (fault.empty() && !(picture = engine::Picture::Decode(*bytes, path))) fault = "it does not decode";
    if (!fault.empty()) {
        spdlog::warn("the downloaded picture of {} cannot be shown, {}: it will be downloaded again",
                     questionID, fault);
        // Goes together with the state: GetEarlierSprite trusts a file by this key, and would
        // otherwise read and compare the damaged one at each showing.
        store.DeleteKey(checkKey);
        // A question no longer in the bank has no state to mend; its check is removed all the
        // same.
        if (QuestionModel* missing = FindQuestion(questionID))
            missing->Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
        return nullptr;
    }
    // A picture of an older cache, whole and decoded: checked by its bytes from now on.
    if (!checked) store.SetString(checkKey, engine::FileCheck::Of(*bytes).ToText());
    return picture;
}

// Works like LoadDownloadedImage but changes nothing: a file that fails its check is passed over
// for the packed picture, with no state or key touched. A file without a check is not even read,
// since nothing would tell whether it is whole.
engine::PictureHandle DownloadImagesController::GetEarlierSprite(const std::string& questionID) {
    engine::Engine& engine = engine::Engine::Get();
    const std::string checkKey = ReturnImageCheckKey(questionID);
    if (engine.store().HasKey(checkKey)) {
        const std::string path = ReturnCachedImagePath(questionID);
        const auto check = engine::FileCheck::FromText(engine.store().GetString(checkKey));
        const std::optional<std::string> bytes = engine.dataFiles().ReadAll(path, maxPictureBytes);
        if (check && bytes && check->Matches(*bytes))
            if (engine::PictureHandle picture = engine::Picture::Decode(*bytes, path)) return picture;
    }
    return GetSpriteFromResources(questionID);
}

engine::PictureHandle DownloadImagesController::GetQuestionSprite(const QuestionModel& question) {
    const std::string questionID(question.question_ID);
    switch (question.Question_ImageState()) {
        case QuestionImageState::QuestionImageDownloaded:
            return LoadDownloadedImage(questionID);
        case QuestionImageState::QuestionImageInResources:
            return GetSpriteFromResources(questionID);
        case QuestionImageState::QuestionImageNotDownloaded:
            return GetEarlierSprite(questionID);
    }
    // Reached only by a value outside the three states, which the type does not rule out.
    return nullptr;
}

// The list is taken by value because the coroutine outlives the call that made it, and because the
// list grows during the run.
engine::Routine DownloadImagesController::DownloadImagesForQuestions(std::vector<std::string> questionIDs) {
    engine::Engine& engine = engine::Engine::Get();
    // The run goes on regardless; a write that then fails is logged and its picture stays not
    // downloaded.
    if (!engine.dataFiles().MakeFolder(QUESTION_IMAGES_DIRECTORY_PATH))
        spdlog::error("picture cache {} could not be made", QUESTION_IMAGES_DIRECTORY_PATH);
    const PictureRequestLimits& limits = pictureRequestLimits;
    // Built once, so a change to pictureRequestLimits reaches the requests of the next run,
    // whereas stallSeconds is read at each check.
    const engine::WebRequestOptions options{.timeoutSeconds = limits.timeoutSeconds,
                                            .maxBytes = maxPictureBytes,
                                            .connectTimeoutSeconds = limits.connectTimeoutSeconds,
                                            .lowSpeedBytesPerSecond = limits.lowSpeedBytesPerSecond,
                                            .lowSpeedSeconds = limits.lowSpeedSeconds};

    // Requests in flight, in the order they were sent; a stopped run aborts them.
    struct Pending {
        // Identity and link are copies, so that the answer can be judged and logged after the bank
        // was rebuilt.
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

    // Accepted pictures go to the disk on a thread of their own, so that no frame waits for it; a
    // picture counts as downloaded once its file is in place, and the writer wakes the main thread
    // to record it between frames. A stopped run drops the writes not begun: their pictures stay
    // not downloaded.
    engine::FrameGap& gap = engine.gap();
    // Optional so that the end of the run can destroy it early; advance takes an empty one as the
    // sign to do nothing.
    std::optional<engine::DataFileWriter> writer(std::in_place, engine.dataFiles(), [&gap] { gap.Wake(); });
    std::unordered_map<uint64_t, std::string> writing;  // the question of each write
    uint64_t nextWrite = 0;

    // Pictures found missing while the run goes on (a changed question file, a damaged cache, a
    // question shown meanwhile) join it at its end, up to its last second; each is asked for once
    // in a run.
    std::unordered_set<std::string> listed(questionIDs.begin(), questionIDs.end());
    // Index of the first question not yet handled. Those before it are done with, and late ones
    // are appended behind it.
    size_t next = 0;
    bool progressed = false;  // since the download's progress was last told

    // Takes every ended request and write and sends the next requests; whether any ended. Run in
    // the frames and between them, so that the pictures come at the network's pace.
    auto advance = [&]() -> bool {
        if (!writer) return false;  // the run is over
        // Ended requests leave pending before they are judged, so that their places are already
        // free for the sending loop below.
        std::vector<Pending> ended;
        std::erase_if(pending, [&ended](Pending& p) {
            if (!p.request->done()) return false;
            ended.push_back(std::move(p));
            return true;
        });
        for (Pending& p : ended) {
            engine::WebResponse response = p.request->TakeResponse();
            // The continue statements go on with the next ended request; only Kept breaks out of
            // the switch and reaches the write.
            switch (JudgeDownloadedImage(p.questionID, p.url, response)) {
                case PictureOutcome::Kept:
                    break;
                case PictureOutcome::Refused:
                    NoteRefusedImage(p.questionID);
                    continue;
                case PictureOutcome::Failed:
                    failedThisRun_.insert(p.questionID);
                    continue;
            }
            // The same number goes into the map and to the writer, and is raised only afterwards,
            // so that the outcome leads back to its question.
            writing.emplace(nextWrite, p.questionID);
            writer->Write(nextWrite++, ReturnCachedImagePath(p.questionID), std::move(response.body),
                          engine::DataFiles::Flush::Never);
        }
        const std::vector<engine::DataFileWriter::Outcome> written = writer->TakeWritten();
        for (const engine::DataFileWriter::Outcome& outcome : written) {
            auto found = writing.find(outcome.id);
            if (found == writing.end()) continue;
            // A failed write leaves the state at not downloaded. The question is not asked for
            // again in this run, as it is already in listed, but the next start takes it.
            if (outcome.written)
                RecordDownloadedImage(found->second, outcome.check);
            else
                spdlog::error("downloaded picture of {}: could not be kept in the picture cache",
                              found->second);
            writing.erase(found);
        }

        // Sent in schedule order, so that the first questions' pictures come first. A picture being
        // written still holds its place, so that a slow disk holds back the requests.
        while (pending.size() + writer->unfinished() < picturesInFlight && next < questionIDs.size()) {
            // With 4 requests pending and 2 writes unfinished the limit of 6 is reached and
            // nothing is sent; once one write ends, 5 lets one request go. The index is raised
            // here, ahead of each continue, so that a skipped question is not met again.
            const std::string& questionID = questionIDs[next++];
            // Looked up by identity: a parse may rebuild the bank while requests are in flight.
            const QuestionModel* question = FindQuestion(questionID);
            if (!question) continue;
            if (!JsonController::IsPictureLink(question->question_ImageUrl)) {
                spdlog::warn("picture of {} not downloaded: \"{:.80}\" is no web link", questionID,
                             question->question_ImageUrl);
                NoteRefusedImage(questionID);
                continue;
            }
            if (!engine::WebRequests::Exists()) {
                spdlog::error("no web requests: picture of {} not downloaded", questionID);
                // Passing over the rest lets the run end. With questions left, the outer loop
                // would come back to this point each second. They are not marked as failed, so the
                // next start lists them again.
                next = questionIDs.size();
                break;
            }
            std::string link(question->question_ImageUrl);
            pending.push_back({questionID, link, engine::WebRequests::Current().Get(link, options)});
        }
        // Sending alone is no progress: the stall clock is moved only by something that ended.
        if (ended.empty() && written.empty()) return false;
        lastProgressTime_ = Now();
        // Only noted here, because advance also runs between frames; the loop below tells the
        // listeners from within the routine.
        progressed = true;
        // The last picture of the run is saved as soon as it is in place.
        if (pending.empty() && writer->unfinished() == 0)
            SaveRecordedStates();
        else
            SaveRecordedStatesWhenDue();
        return true;
    };
    // Declared after everything advance refers to and so destroyed first: the work is out of the
    // gap before the writer and the requests are gone, also when the routine is stopped halfway.
    struct GapWork {
        engine::FrameGap& gap;
        int id;
        ~GapWork() { gap.RemoveWork(id); }
    } gapWork{gap, gap.AddWork([&advance] { return advance(); })};

    while (true) {
        advance();
        // Cleared as it is read, so that several pictures ended since the last turn are told as
        // one change.
        if (std::exchange(progressed, false))
            Reach("picture download progress", ShellLinks::links.downloadProgressChanged);
        if (pending.empty() && writer->unfinished() == 0) {
            SaveRecordedStates();
            // Leaves a second for questions found missing late. Nothing is awaited between the
            // listing after it and the end of the run, so none can slip in unseen there.
            co_await engine::Wait::Seconds(1);
            for (std::string& questionID : GetListOfQuestionsForDownloadingimages())
                if (listed.insert(questionID).second) questionIDs.push_back(std::move(questionID));
            if (next < questionIDs.size()) continue;
            break;
        }

        // Wakes for what ended in the frames or between them, or for a batch that has waited
        // unsaved long enough.
        co_await engine::Wait::Until([this, &pending, &writer, &progressed] {
            // What advance took between frames has left pending and the writer already, so this
            // flag is all that tells of it.
            return progressed ||
                   std::any_of(pending.begin(), pending.end(),
                               [](const Pending& p) { return p.request->done(); }) ||
                   writer->HasWritten() ||
                   (unsavedStates_ > 0 && Now() - firstUnsavedTime_ >= saveEverySeconds);
        });
        // The wait may have ended only because of the batch's age. Nothing ended then, and
        // advance, which saves only after something did, would leave the batch unsaved.
        SaveRecordedStatesWhenDue();
    }
    // From here advance returns at once, should the gap still call it before its work is removed.
    writer.reset();
    imagesDownloadInProgress = false;
}

DownloadImagesController::PictureOutcome DownloadImagesController::JudgeDownloadedImage(
    const std::string& questionID, const std::string& url, const engine::WebResponse& response) {
    if (!response.succeeded()) {
        spdlog::warn("picture of {} not downloaded from {}: {}", questionID, url,
                     response.networkError ? response.error : "status " + std::to_string(response.status));
        // So 404 or a body over the limit is refused, while 503, 429 and a broken connection only
        // fail for now. Size is tested apart from networkError, so that it is lasting either way.
        const bool lasting =
            response.tooLarge || (!response.networkError && IsLastingClientError(response.status));
        return lasting ? PictureOutcome::Refused : PictureOutcome::Failed;
    }
    // A success status is not enough: a web page answered with 200 is refused here.
    return engine::Picture::Acceptable(response.body, "downloaded picture of " + questionID)
               ? PictureOutcome::Kept
               : PictureOutcome::Refused;
}

void DownloadImagesController::NoteRefusedImage(const std::string& questionID) {
    if (QuestionModel* question = FindQuestion(questionID)) {
        spdlog::warn("picture of {} refused for version {}: the question plays without it", questionID,
                     question->Question_Version());
        // Kept with the question and not in failedThisRun_, so the return of the network does not
        // undo it.
        question->MarkQuestionImageRefused();
    }
}

void DownloadImagesController::RecordDownloadedImage(const std::string& questionID,
                                                     const engine::FileCheck& check) {
    // A parse may have rebuilt the bank without it meanwhile.
    QuestionModel* question = FindQuestion(questionID);
    if (!question) return;
    // Its check is saved with its state.
    engine::Engine::Get().store().SetString(ReturnImageCheckKey(questionID), check.ToText());
    question->Question_ImageStateUnsaved(QuestionImageState::QuestionImageDownloaded);
    // Only the first of a batch starts the clock: with pictures recorded at 10.0 and 10.5 s, the
    // save is due at 12.0 s.
    if (unsavedStates_++ == 0) firstUnsavedTime_ = Now();
}

// The 25th waiting picture triggers a save at once; 3 waiting ones are saved when the oldest has
// waited 2 s.
void DownloadImagesController::SaveRecordedStatesWhenDue() {
    if (unsavedStates_ >= saveEveryPictures ||
        (unsavedStates_ > 0 && Now() - firstUnsavedTime_ >= saveEverySeconds))
        SaveRecordedStates();
}

void DownloadImagesController::SaveRecordedStates() {
    // Makes repeated calls free of cost, as when OnDisable and then OnDestroy both save.
    if (unsavedStates_ == 0) return;
    unsavedStates_ = 0;
    engine::Engine::Get().store().Save();
}
