#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Device.h"
#include "platform/media/Picture.h"
#include "platform/net/WebResponse.h"

class QuestionModel;
namespace engine {
struct FileCheck;
}

// Downloads, in the background and in schedule order, every question picture the device does not
// have yet, into the picture cache; and loads question pictures for display. One object, kept
// alive across scene loads.
class DownloadImagesController : public engine::Component {
public:
    static DownloadImagesController* downloadImagesController;
    // The picture cache: the persistent data folder + "/QuestionImages"; set when the controller awakes.
    static std::string QUESTION_IMAGES_DIRECTORY_PATH;
    static bool imagesDownloadInProgress;
    static constexpr int32_t maxQuestionIndexBeforeStartingForced3gDownload = 15;
    // Largest picture accepted from the picture host.
    static constexpr size_t maxPictureBytes = 16u << 20;

    // Limits of one picture request: a host that does not connect, or sends slower than the
    // low-speed limit for that long, ends the request, and the run goes on with the next picture.
    struct PictureRequestLimits {
        double connectTimeoutSeconds = 15;
        long lowSpeedBytesPerSecond = 256;
        long lowSpeedSeconds = 20;
        double timeoutSeconds = 180;  // the whole request
        // A run that has moved on from no request for this long (unscaled game clock) is stalled.
        double stallSeconds = 200;
    };
    static PictureRequestLimits pictureRequestLimits;

    // Pictures on their way at once, over the kept-alive connections of the web requests and then
    // to the disk.
    static constexpr size_t picturesInFlight = 6;
    // Downloaded pictures' states are recorded once their files are in place, and saved in
    // batches: when this many wait unsaved, when the oldest unsaved one has waited this long
    // (unscaled), and when a run ends or stops. A process killed meanwhile fetches the unsaved
    // ones again at its next start.
    static constexpr int saveEveryPictures = 25;
    static constexpr double saveEverySeconds = 2;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stops a running download and starts one over the questions whose picture is still missing.
    void QuestionImagesStartDownload();
    void QuestionImagesStopDownload();
    // Whether a run is going on: a run that ended without clearing imagesDownloadInProgress, or that
    // stalled, is stopped and the flag cleared, so that the next question starts a new one.
    static bool ImagesDownloadRunning();

    // Clears the process-wide state (registered with ProcessState).
    static void ResetStaticState();

    // Identities of the scheduled questions whose picture must still be downloaded, in schedule
    // order: not those refused for good, nor those that failed in this run (they are tried again at
    // the next start, or once the network comes back).
    static std::vector<std::string> GetListOfQuestionsForDownloadingimages();
    // Whether play must wait for the question's picture: it is not on the device and may still
    // come. A refused picture never comes for its version; one that failed in this run does not
    // come while the network is up unless it is tried again.
    static bool PictureCanStillCome(const QuestionModel& question);
    static int32_t NumberOfPicturesThatCanStillCome();

    // The cached picture file of a question.
    static std::string ReturnCachedImagePath(const std::string& questionID);
    // A picture file of the data folder; none when it is missing, not a JPEG or PNG picture, or
    // larger than maxPictureBytes or Picture::maxSide a side (then never decoded).
    static engine::PictureHandle GetSpriteFromPath(const std::string& filePath);
    // The picture of the question packed with the app: the selected language's own where its
    // question differs from the English one, else the picture all languages share; none when
    // there is none.
    static engine::PictureHandle GetSpriteFromResources(const std::string& questionID);
    // The picture to show for a question, by its picture state. While its current picture is not on
    // the device: the picture of an earlier version, a downloaded one that still matches its check
    // or else the packed one; none when there is neither.
    // A downloaded picture whose file is missing, is not the bytes that were downloaded (its check)
    // or does not decode is missing: its state goes back to not downloaded, so that the next run
    // fetches it again. A file of an older cache, kept without a check, is checked whole and
    // decoded once, and keeps the check of its bytes from then on.
    static engine::PictureHandle GetQuestionSprite(const QuestionModel& question);
    // The store key of the check (engine::FileCheck) of a question's downloaded picture file.
    static std::string ReturnImageCheckKey(const std::string& questionID);

    // What an ended request brought.
    enum class PictureOutcome {
        Kept,     // a success whose header and blocks make it a whole JPEG or PNG within Picture::maxSide
        Refused,  // for good: not such a picture, over the size limit, a client error
        Failed,   // for now: a network error, a timeout, a server error
    };
    static PictureOutcome JudgeDownloadedImage(const std::string& questionID, const std::string& url,
                                               const engine::WebResponse& response);

private:
    engine::Routine DownloadImagesForQuestions(std::vector<std::string> questionIDs);
    // Failed pictures are tried again once the network is back after it was lost.
    void CheckIfNetworkCameBack();
    void NoteRefusedImage(const std::string& questionID);
    // The picture of an earlier version of the question still on the device; none if there is none.
    static engine::PictureHandle GetEarlierSprite(const std::string& questionID);
    // Records a picture whose file is in its place (written beside it, renamed into it, never
    // flushed): its state, and its check, saved with the state, which finds out a file that a
    // power cut took.
    void RecordDownloadedImage(const std::string& questionID, const engine::FileCheck& check);
    // The downloaded picture of a question, its file checked; none, and its state mended, when not.
    static engine::PictureHandle LoadDownloadedImage(const std::string& questionID);
    // Saves the recorded states when the batch is full or old enough; SaveRecordedStates always.
    void SaveRecordedStatesWhenDue();
    void SaveRecordedStates();

    engine::RoutineId downloadRoutine_ = 0;
    std::unordered_set<std::string> failedThisRun_;
    engine::NetworkReachability lastReachability_ = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    double lastProgressTime_ = 0;  // unscaled game clock: the run's start or its last ended request
    int unsavedStates_ = 0;
    double firstUnsavedTime_ = 0;  // unscaled game clock
};
