#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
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

    // Identities of the scheduled questions whose picture must still be downloaded, in schedule order.
    static std::vector<std::string> GetListOfQuestionsForDownloadingimages();

    // The cached picture file of a question.
    static std::string ReturnCachedImagePath(const std::string& questionID);
    // A picture file of the data folder; none when it is missing, not a JPEG or PNG picture, or
    // larger than maxPictureBytes or Picture::maxSide a side (then never decoded).
    static engine::PictureHandle GetSpriteFromPath(const std::string& filePath);
    // The picture of the question packed with the app; none when there is none.
    static engine::PictureHandle GetSpriteFromResources(const std::string& questionID);
    // The picture to show for a question, by its picture state; none while it is not on the device.
    // A downloaded picture whose file is missing, is not the bytes that were downloaded (its check)
    // or does not decode is missing: its state goes back to not downloaded, so that the next run
    // fetches it again. A file of an older cache, kept without a check, is checked whole and
    // decoded once, and keeps the check of its bytes from then on.
    static engine::PictureHandle GetQuestionSprite(const QuestionModel& question);
    // The store key of the check (engine::FileCheck) of a question's downloaded picture file.
    static std::string ReturnImageCheckKey(const std::string& questionID);

private:
    engine::Routine DownloadImagesForQuestions(std::vector<std::string> questionIDs);
    // Whether an ended request brought a picture to keep: a success whose header and blocks make it
    // a whole JPEG or PNG within Picture::maxSide (checked without decoding); logged when not.
    static bool AcceptDownloadedImage(const std::string& questionID, const std::string& url,
                                      const engine::WebResponse& response);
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
    double lastProgressTime_ = 0;  // unscaled game clock: the run's start or its last ended request
    int unsavedStates_ = 0;
    double firstUnsavedTime_ = 0;  // unscaled game clock
};
