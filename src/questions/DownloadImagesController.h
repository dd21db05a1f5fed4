#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/media/Picture.h"
#include "platform/net/WebResponse.h"

class QuestionModel;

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

    // Picture requests in flight at once, over the kept-alive connections of the web requests.
    static constexpr size_t picturesInFlight = 6;
    // Downloaded pictures' states are recorded at once and saved in batches: when this many wait
    // unsaved, when the oldest unsaved one has waited this long (unscaled), and when a run ends or
    // stops. A process killed meanwhile fetches the unsaved ones again at its next start.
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
    // A downloaded picture that does not decode is missing: its state goes back to not downloaded,
    // so that the next run fetches it again.
    static engine::PictureHandle GetQuestionSprite(const QuestionModel& question);

private:
    engine::Routine DownloadImagesForQuestions(std::vector<std::string> questionIDs);
    // Keeps a downloaded picture when its header and blocks make it a whole JPEG or PNG within
    // Picture::maxSide (checked without decoding): written beside its place, then renamed into it;
    // flushed to the disk with its batch.
    static bool StoreDownloadedImage(const std::string& questionID, const std::string& bytes);
    // Takes an ended request: its picture kept and its state recorded, or logged.
    void RecordAnswer(const std::string& questionID, const std::string& url, engine::WebResponse response);
    // Saves the recorded states when the batch is full or old enough; SaveRecordedStates always.
    void SaveRecordedStatesWhenDue();
    void SaveRecordedStates();

    engine::RoutineId downloadRoutine_ = 0;
    double lastProgressTime_ = 0;  // unscaled game clock: the run's start or its last ended request
    int unsavedStates_ = 0;
    double firstUnsavedTime_ = 0;  // unscaled game clock
};
