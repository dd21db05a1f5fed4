/*
 * Runs the picture downloader against a loopback server and checks the order and number of
 * requests, when states are saved, and how refused, late, broken and unwritable pictures are
 * handled. A test usually routes its answers, parses a question file, starts a run and steps
 * frames until a condition holds, then reads question states, the download list and the server's
 * hit counts. Steps of zero seconds hold game time still while real time passes, which keeps the
 * timed batch save out of the way; Advance moves game time on purpose. The request limits are
 * static members of the downloader, so tests that need short ones set them before starting a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PictureDownloadFixture.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "scenes/GameAssembly.h"
#include "shell/DownloadProgressDialog.h"
#include "support/FailingDataFiles.h"

namespace pictures {
namespace {

using State = QuestionImageState;

TEST_F(PictureDownloadTest, DownloadsTheMissingPicturesInScheduleOrderSeveralAtATime) {
    // Two more than go at once, so that the last two wait for a free place.
    const int count = static_cast<int>(DownloadImagesController::picturesInFlight) + 2;
    std::vector<PictureQuestion> missing;
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back("/s512/p" + std::to_string(i) + ".png");
        // The keys count down from 100 while the schedule goes upwards through this list, so
        // pictures taken in key order would not match it.
        missing.push_back({std::to_string(100 - i), 1, server_.Url(paths.back())});
        server_.Route(paths.back(), Answer(PngBytes(6, 4, 0x336699ff), 200, 0.3));
    }
    const PictureQuestion packed{"9", 1, server_.Url("/s512/packed.png")};
    PackPicture(packed.identity(), JpegBytes());
    std::vector<PictureQuestion> all = missing;
    all.push_back(packed);
    // The second entry names a question the file does not have, and the third one's picture is
    // packed. Neither may appear in the download list or hold up what follows.
    std::vector<std::string> schedule{missing[0].identity(), "guessThePicture_JSON_ID_404",
                                      packed.identity()};
    for (int i = 1; i < count; ++i) schedule.push_back(missing[i].identity());
    Parse(all, schedule);
    std::vector<std::string> listed;
    for (const auto& q : missing) listed.push_back(q.identity());
    EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages(), listed);

    const uint64_t commitsBefore = game_.engine().store().commits();
    controller().QuestionImagesStartDownload();
    int mostInFlight = 0;
    bool laterBeforeEarlier = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            int hits = 0;
            // With a window of n, picture n must come after picture 0, and picture n + 1 after
            // pictures 0 and 1. Nothing is demanded of the first n among themselves.
            const int window = static_cast<int>(DownloadImagesController::picturesInFlight);
            for (int i = 0; i < count; ++i) {
                hits += server_.Hits(paths[i]);
                // Requests in flight together may reach the server in any order; one that had to
                // wait for a free place comes after every picture that freed one.
                if (server_.Hits(paths[i]) > 0)
                    for (int earlier = 0; earlier <= i - window; ++earlier)
                        if (server_.Hits(paths[earlier]) == 0) laterBeforeEarlier = true;
            }
            // Requests the server has seen, less the pictures recorded, are those still under way:
            // 6 hits with 2 recorded make 4. The 0.3-second answers keep the places filled long
            // enough for the peak to be seen.
            mostInFlight = std::max(mostInFlight, hits - CountDownloaded(missing));
            return CountDownloaded(missing) == count;
        },
        0));
    EXPECT_EQ(mostInFlight, static_cast<int>(DownloadImagesController::picturesInFlight));
    EXPECT_FALSE(laterBeforeEarlier) << "a picture was asked for before one scheduled earlier";
    EXPECT_EQ(server_.Hits("/s512/packed.png"), 0);
    EXPECT_TRUE(DownloadImagesController::imagesDownloadInProgress)
        << "the run ends a second after the last picture";
    // Game time stood still: the states were saved once, when the run had them all.
    EXPECT_EQ(game_.engine().store().commits() - commitsBefore, 1u);
    EXPECT_EQ(game_.engine().store().DirtyCount(), 0u);

    for (const auto& q : missing) {
        EXPECT_EQ(State(q.identity()), State::QuestionImageDownloaded) << q.key;
        auto picture = DownloadImagesController::GetQuestionSprite(Question(q.identity()));
        ASSERT_NE(picture, nullptr) << q.key;
        EXPECT_EQ(picture->width, 6);
        EXPECT_EQ(picture->height, 4);
    }
    // The packed picture counts as well, though it was not fetched.
    EXPECT_EQ(QuestionsController::ReturnTotalNumberOfDownloadedImages(), count + 1);
}

TEST_F(PictureDownloadTest, ASlowOrFailingPictureHoldsUpNoOther) {
    // Below 100 bytes a second for one second ends a request. The silent picture, due after 30
    // seconds, runs into this; the slow one answers after half a second and gets through.
    auto& limits = DownloadImagesController::pictureRequestLimits;
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = 1;
    const PictureQuestion silent{"1", 1, server_.Url("/s512/silent.png")};
    const PictureQuestion large{"2", 1, server_.Url("/s512/large.png")};
    const PictureQuestion absent{"3", 1, server_.Url("/s512/absent.png")};
    const PictureQuestion slow{"4", 1, server_.Url("/s512/slow.png")};
    std::vector<PictureQuestion> fine;
    for (const char* key : {"5", "6", "7", "8", "9"})
        fine.push_back({key, 1, server_.Url("/s512/fine" + std::string(key) + ".png")});
    server_.Route("/s512/silent.png", Answer(PngBytes(6, 4, 0x111111ff), 200, 30));
    // Begins with a valid PNG, so it is the size that gets it refused: the zeros alone fill the
    // limit and the PNG goes over it.
    server_.Route("/s512/large.png", Answer(PngBytes(4, 4, 0x123456ff) +
                                            std::string(DownloadImagesController::maxPictureBytes, '\0')));
    server_.Route("/s512/absent.png", Answer("no such picture", 404));
    server_.Route("/s512/slow.png", Answer(PngBytes(6, 4, 0x444444ff), 200, 0.5));
    // The route is the link from its path onwards, such as /s512/fine5.png.
    for (const auto& q : fine)
        server_.Route(q.link.substr(q.link.find("/s512/")), Answer(PngBytes(6, 4, 0x222222ff)));
    std::vector<PictureQuestion> all{silent, large, absent, slow};
    all.insert(all.end(), fine.begin(), fine.end());
    Parse(all);

    controller().QuestionImagesStartDownload();
    ASSERT_TRUE(StepUntil([&] { return CountDownloaded(fine) == static_cast<int>(fine.size()); }, 0, 10))
        << "the pictures behind the silent, large, absent and slow ones did not come";
    EXPECT_EQ(State(slow.identity()), State::QuestionImageNotDownloaded) << "the slow one came first";
    ASSERT_TRUE(StepUntil([] { return !DownloadImagesController::imagesDownloadInProgress; }));
    EXPECT_EQ(State(slow.identity()), State::QuestionImageDownloaded);
    for (const auto& q : {silent, large, absent})
        EXPECT_EQ(State(q.identity()), State::QuestionImageNotDownloaded) << q.key;
    // The large and absent ones are refused for good, the silent one waits for the next start.
    EXPECT_TRUE(Question(large.identity()).QuestionImageRefused());
    EXPECT_TRUE(Question(absent.identity()).QuestionImageRefused());
    EXPECT_FALSE(Question(silent.identity()).QuestionImageRefused());
    // The silent picture is not refused, but a request that failed in this run keeps it off the
    // list until the downloader is made anew.
    EXPECT_TRUE(DownloadImagesController::GetListOfQuestionsForDownloadingimages().empty());
}

TEST_F(PictureDownloadTest, PicturesFromOneHostShareKeptAliveConnections) {
    // One connection may carry 100 requests, more than the 20 pictures need, so the server does
    // not force a new one.
    LoopbackServer keptAlive(LoopbackServer::KeepAlive{.requestsPerConnection = 100});
    std::vector<PictureQuestion> questions;
    for (int i = 0; i < 20; ++i) {
        questions.push_back({std::to_string(i), 1, keptAlive.Url("/s512/p" + std::to_string(i) + ".png")});
        keptAlive.Route("/s512/p" + std::to_string(i) + ".png",
                        Answer(PngBytes(6, 4, 0x336699ff), 200, 0.02));
    }
    Parse(questions);
    DownloadAll();
    EXPECT_EQ(CountDownloaded(questions), 20);
    // An upper bound, since a connection may be free again before all of them have been opened.
    EXPECT_LE(web_.connectionsMade(), DownloadImagesController::picturesInFlight);
}

TEST_F(PictureDownloadTest, BetweenFramesPicturesComeAtTheNetworksPaceAndTheLastIsSavedAtOnce) {
    LoopbackServer keptAlive(LoopbackServer::KeepAlive{.requestsPerConnection = 100});
    std::vector<PictureQuestion> questions;
    // Three times as many as go at once, so two thirds of them can only be sent after others have
    // ended, here without a frame to help.
    for (size_t i = 0; i < 3 * DownloadImagesController::picturesInFlight; ++i) {
        const std::string path = "/s512/p" + std::to_string(i) + ".png";
        questions.push_back({std::to_string(i), 1, keptAlive.Url(path)});
        keptAlive.Route(path, Answer(PngBytes(6, 4, 0x336699ff)));
    }
    Parse(questions);
    engine::Engine& engine = game_.engine();
    const uint64_t commitsBefore = engine.store().commits();
    controller().QuestionImagesStartDownload();

    // No frame runs: each ended request is taken, the next sent, and each written file recorded
    // as the writer tells it.
    std::optional<std::chrono::steady_clock::time_point> allSaved;
    // Looks in on the state between frames and notes the first moment when every picture is
    // recorded and nothing is left unsaved. Later calls keep that time.
    const int work = engine.gap().AddWork([&] {
        if (!allSaved && CountDownloaded(questions) == static_cast<int>(questions.size()) &&
            engine.store().DirtyCount() == 0)
            allSaved = std::chrono::steady_clock::now();
        return false;
    });
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    engine.gap().RunUntil(due);
    // The work refers to local variables of this test, so it must not outlive them.
    engine.gap().RemoveWork(work);
    ASSERT_TRUE(allSaved) << CountDownloaded(questions) << " downloaded without a frame";
    // The gap lasts three seconds and two are taken off, so all pictures must be there and saved
    // within about the first second.
    EXPECT_LT(*allSaved, due - std::chrono::seconds(2)) << "the pictures waited for the frame's time";
    // Game time stood still: one save, as soon as the last picture was in place.
    EXPECT_EQ(engine.store().commits() - commitsBefore, 1u);
    EXPECT_LE(web_.connectionsMade(), DownloadImagesController::picturesInFlight);
    for (const auto& q : questions)
        EXPECT_NE(DownloadImagesController::GetQuestionSprite(Question(q.identity())), nullptr) << q.key;
    game_.Frame();
    EXPECT_TRUE(DownloadImagesController::imagesDownloadInProgress)
        << "the run ends a second after the last picture";
}

TEST_F(PictureDownloadTest, AWaitingBatchIsSavedAfterItsTimeEvenWhileNothingEnds) {
    const PictureQuestion fast{"1", 1, server_.Url("/s512/fast.png")};
    const PictureQuestion silent{"2", 1, server_.Url("/s512/silent.png")};
    server_.Route("/s512/fast.png", Answer(PngBytes(6, 4, 0x111111ff)));
    // An answer 30 seconds away keeps the run open, so the save below can only come from the age
    // of the batch and not from the end of the run.
    server_.Route("/s512/silent.png", Answer(PngBytes(6, 4, 0x222222ff), 200, 30));
    Parse({fast, silent});

    controller().QuestionImagesStartDownload();
    // Zero-length steps, so the batch has no age yet when the waiting below begins.
    ASSERT_TRUE(StepUntil([&] { return State(fast.identity()) == State::QuestionImageDownloaded; }, 0));
    // Its state and its check.
    EXPECT_EQ(game_.engine().store().DirtyCount(), 2u) << "recorded, not saved yet";
    game_.Advance(DownloadImagesController::saveEverySeconds * 0.9);
    EXPECT_EQ(game_.engine().store().DirtyCount(), 2u);
    // 0.9 and 0.2 of the interval make 1.1, just past the time at which the batch is due.
    game_.Advance(DownloadImagesController::saveEverySeconds * 0.2);
    EXPECT_EQ(game_.engine().store().DirtyCount(), 0u);
}

TEST_F(PictureDownloadTest, WithEveryPictureOnTheDeviceARunOnlyWaitsOneSecond) {
    const PictureQuestion packed{"1", 1, server_.Url("/s512/a.png")};
    PackPicture(packed.identity(), JpegBytes());
    Parse({packed});
    ASSERT_EQ(State(packed.identity()), State::QuestionImageInResources);

    controller().QuestionImagesStartDownload();
    EXPECT_TRUE(DownloadImagesController::imagesDownloadInProgress);
    game_.Advance(0.95);
    EXPECT_TRUE(DownloadImagesController::imagesDownloadInProgress);
    // 0.95 and 0.1 seconds make 1.05, so the run's one-second wait ends within this step.
    game_.Advance(0.1);
    EXPECT_FALSE(DownloadImagesController::imagesDownloadInProgress);
    EXPECT_EQ(server_.Hits("/s512/a.png"), 0);
}

// A picture that does not arrive whole and valid leaves its question's file and state as they
// were, and the run goes on with the next question. One that will be the same next time is
// refused for its version; one that may come later is tried again at the next start.
struct FailedAnswer {
    const char* name;
    // A function pointer, so that captureless lambdas and named functions both fit. Building a
    // reply may write a temporary PNG, which has no place in the registration of the tests.
    LoopbackServer::Reply (*reply)();  // made when the case runs
    bool refused;
    // The server is stopped before the run, which also takes away the next question's picture; the
    // reply is then not used.
    bool serverDown = false;
};

// googletest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const FailedAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

class PictureDownloadFailure : public PictureDownloadTest,
                               public testing::WithParamInterface<FailedAnswer> {};

// Downloads version 1, asks for version 2 and lets that answer fail. The older file must survive
// with its bytes unchanged and go on being shown. The run must reach the next question, and a
// restart followed by a version 3 shows how long the failure is remembered.
TEST_P(PictureDownloadFailure, KeepsTheOlderPictureAndGoesOn) {
    PictureQuestion changed{"1", 1, server_.Url("/s512/v1.png")};
    const PictureQuestion next{"2", 1, server_.Url("/s512/next.png")};
    // Three pixels wide, unlike the other pictures here, so that the width alone tells below which
    // one is shown.
    const std::string older = PngBytes(3, 3, 0xff0000ff);
    server_.Route("/s512/v1.png", Answer(older));
    Parse({changed});
    DownloadAll();
    ASSERT_EQ(State(changed.identity()), State::QuestionImageDownloaded);

    // A newer picture is asked for, and its answer fails.
    changed.version = 2;
    changed.link = server_.Url("/s512/v2.png");
    // The higher version takes the question back to not downloaded, but its older file stays in
    // the cache.
    Parse({changed, next});
    ASSERT_EQ(State(changed.identity()), State::QuestionImageNotDownloaded);
    server_.Route("/s512/next.png", Answer(PngBytes(5, 5, 0x00ff00ff)));
    if (GetParam().serverDown)
        server_.Stop();
    else
        server_.Route("/s512/v2.png", GetParam().reply());

    DownloadAll();
    EXPECT_EQ(State(changed.identity()), State::QuestionImageNotDownloaded);
    EXPECT_EQ(ReadFile(cacheFolder() / (changed.identity() + ".jpg")), older);
    if (!GetParam().serverDown) {
        EXPECT_EQ(State(next.identity()), State::QuestionImageDownloaded);
    }
    // Each file left must be a finished picture; a part-written one under another extension would
    // show up here.
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder()))
        EXPECT_EQ(entry.path().extension(), ".jpg") << "left behind: " << entry.path();

    // Not retried in this run, and play goes on with the older picture unless it may still come.
    EXPECT_EQ(Question(changed.identity()).QuestionImageRefused(), GetParam().refused);
    // Empty for both kinds of failure: a refused picture stays off the list for its version, the
    // others only until the downloader is restarted.
    EXPECT_TRUE(DownloadImagesController::GetListOfQuestionsForDownloadingimages().empty());
    EXPECT_EQ(DownloadImagesController::PictureCanStillCome(Question(changed.identity())), false)
        << "the network is up: nothing more will come in this run";
    // The state says not downloaded, yet the older file is shown, as it is better than an empty
    // frame.
    auto shown = DownloadImagesController::GetQuestionSprite(Question(changed.identity()));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 3) << "the picture of the earlier version";

    // The next start tries again only what may still come; a newer version is tried again.
    RestartDownloader();
    // Built in schedule order. When the server was down, both pictures are due again; otherwise
    // the next one has arrived and only an unrefused failure is left.
    std::vector<std::string> listed;
    if (!GetParam().refused) listed.push_back(changed.identity());
    if (GetParam().serverDown) listed.push_back(next.identity());
    EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages(), listed);
    // The refusal belongs to version 2, so a new version number lifts it even though the link is
    // the same.
    changed.version = 3;
    Parse({changed, next});
    EXPECT_FALSE(Question(changed.identity()).QuestionImageRefused());
    EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages().front(), changed.identity());
}

// The shortened body is sent as a complete answer, so the same bytes would come next time and the
// picture is refused.
std::string Truncated(std::string bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Here the connection breaks in the middle of the body. That is a failure of the transfer, not of
// the picture, so it may be tried again.
LoopbackServer::Reply CutAfter(std::string body, size_t bytes) {
    LoopbackServer::Reply reply = Answer(std::move(body));
    reply.cutAfterBytes = bytes;
    return reply;
}

// The status is still 200, so it is the content that must give the page away.
LoopbackServer::Reply Html() {
    LoopbackServer::Reply reply = Answer("<html>moved</html>");
    reply.contentType = "text/html";
    return reply;
}

// Answers that would be the same next time are refused: 404, 410, and bodies that arrive complete
// but are no acceptable picture. A 408, a 429, a 500, a cut connection and a stopped server may
// pass, so those are tried again. The 500 carries a valid PNG, which must not be kept despite its
// bytes. The last argument names each test after its case; googletest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, PictureDownloadFailure,
    testing::Values(
        FailedAnswer{"NotFound", [] { return Answer("no such picture", 404); }, true},
        FailedAnswer{"Gone", [] { return Answer("", 410); }, true},
        FailedAnswer{"RequestTimeout", [] { return Answer("", 408); }, false},
        FailedAnswer{"TooManyRequests", [] { return Answer("", 429); }, false},
        FailedAnswer{"ServerError", [] { return Answer(PngBytes(4, 4, 0xffffffff), 500); }, false},
        FailedAnswer{"TextBody", &Html, true}, FailedAnswer{"EmptyBody", [] { return Answer(""); }, true},
        FailedAnswer{"TruncatedPng", [] { return Answer(Truncated(PngBytes(64, 64, 0x123456ff))); }, true},
        FailedAnswer{"PngHeaderOnly", [] { return Answer(PngBytes(4, 4, 0x123456ff).substr(0, 16)); }, true},
        FailedAnswer{"CutConnection", [] { return CutAfter(PngBytes(64, 64, 0x123456ff), 40); }, false},
        FailedAnswer{"LargerThanTheLimit",
                     [] {
                         return Answer(PngBytes(4, 4, 0x123456ff) +
                                       std::string(DownloadImagesController::maxPictureBytes, '\0'));
                     },
                     true},
        FailedAnswer{"WiderThanTheSideLimit",
                     [] { return Answer(PngBytes(engine::Picture::maxSide + 1, 1, 0x123456ff)); }, true},
        FailedAnswer{"TallerThanTheSideLimit",
                     [] { return Answer(PngBytes(1, engine::Picture::maxSide + 1, 0x123456ff)); }, true},
        FailedAnswer{"Declaring20000x20000", [] { return Answer(PngDeclaring(20000, 20000)); }, true},
        FailedAnswer{"ServerDown", [] { return LoopbackServer::Reply{}; }, false, true}),
    [](const testing::TestParamInfo<FailedAnswer>& info) { return std::string(info.param.name); });

TEST_F(PictureDownloadTest, ADownloadedPictureThatDoesNotDecodeIsMissingWhenShown) {
    const PictureQuestion broken{"1", 1, server_.Url("/s512/broken.png")};
    server_.Route("/s512/broken.png", Answer(PngWithBrokenBody(16, 16)));
    Parse({broken});
    DownloadAll();
    ASSERT_EQ(State(broken.identity()), State::QuestionImageDownloaded) << "only its header is checked";
    ASSERT_EQ(QuestionsController::ReturnTotalNumberOfDownloadedImages(), 1);

    // Showing is the first full decode. When it fails, the question goes back to not downloaded,
    // drops out of the total and is saved at once, as the checks below confirm.
    EXPECT_EQ(DownloadImagesController::GetQuestionSprite(Question(broken.identity())), nullptr);
    EXPECT_EQ(State(broken.identity()), State::QuestionImageNotDownloaded);
    EXPECT_EQ(QuestionsController::ReturnTotalNumberOfDownloadedImages(), 0);
    EXPECT_EQ(game_.engine().store().DirtyCount(), 0u);

    // The next run fetches it again, whole this time.
    server_.Route("/s512/broken.png", Answer(PngBytes(16, 16, 0x336699ff)));
    // No restart is needed: the download itself did not fail, so the picture is back on this run's
    // list.
    DownloadAll();
    auto shown = DownloadImagesController::GetQuestionSprite(Question(broken.identity()));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 16);
}

TEST_F(PictureDownloadTest, AVersionBumpDownloadsOverThePackedPicture) {
    PictureQuestion question{"7", 1, server_.Url("/s512/seven.png")};
    const std::string packedJpeg = JpegBytes();
    const auto packedPicture = engine::Picture::Decode(packedJpeg, "packed");
    ASSERT_NE(packedPicture, nullptr);
    PackPicture(question.identity(), packedJpeg);
    server_.Route("/s512/seven.png", Answer(PngBytes(6, 4, 0x00aa00ff)));

    Parse({question});
    EXPECT_EQ(State(question.identity()), State::QuestionImageInResources);
    auto shown = DownloadImagesController::GetQuestionSprite(Question(question.identity()));
    ASSERT_NE(shown, nullptr);
    // The packed JPEG and the six-pixel download differ in width, so the width tells which of them
    // is shown.
    EXPECT_EQ(shown->width, packedPicture->width);
    DownloadAll();
    EXPECT_EQ(server_.Hits("/s512/seven.png"), 0) << "an unchanged packed picture is never downloaded";

    // The packed picture stands for version 1. A higher number makes it out of date, though it can
    // still be shown.
    question.version = 2;
    Parse({question});
    EXPECT_EQ(State(question.identity()), State::QuestionImageNotDownloaded);
    shown = DownloadImagesController::GetQuestionSprite(Question(question.identity()));
    ASSERT_NE(shown, nullptr) << "the packed picture stands in until the newer one comes";
    EXPECT_EQ(shown->width, packedPicture->width);
    DownloadAll();
    EXPECT_EQ(server_.Hits("/s512/seven.png"), 1);
    EXPECT_EQ(State(question.identity()), State::QuestionImageDownloaded);
    shown = DownloadImagesController::GetQuestionSprite(Question(question.identity()));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 6);

    // The same file parsed again keeps the downloaded picture.
    Parse({question});
    EXPECT_EQ(State(question.identity()), State::QuestionImageDownloaded);
    EXPECT_TRUE(DownloadImagesController::GetListOfQuestionsForDownloadingimages().empty());
}

TEST_F(PictureDownloadTest, AnIdentityWithPathPartsIsWrittenAndReadInsideTheCache) {
    const PictureQuestion hostile{"/../../escape", 1, server_.Url("/s512/escape.png")};
    server_.Route("/s512/escape.png", Answer(PngBytes(6, 4, 0xaa0000ff)));
    Parse({hostile});
    // With this folder present, the identity taken as a path would lead out of the cache.
    std::filesystem::create_directories(cacheFolder() / "guessThePicture_JSON_ID_");
    // Where the raw identity would lead: the first .. leaves the folder made above, the second
    // leaves the cache, and escape.jpg lands in the data folder. The JPEG planted there reveals
    // both a write, by changed bytes, and a read, by its width.
    const std::filesystem::path outside = game_.engine().persistentDataPath() / "escape.jpg";
    WriteFile(outside, JpegBytes());
    const std::string planted = ReadFile(outside);

    DownloadAll();
    EXPECT_EQ(State(hostile.identity()), State::QuestionImageDownloaded);
    // Each slash is written as %2F while the dots stay, so the whole identity is a single file
    // name.
    EXPECT_TRUE(std::filesystem::exists(cacheFolder() / "guessThePicture_JSON_ID_%2F..%2F..%2Fescape.jpg"));
    EXPECT_EQ(ReadFile(outside), planted) << "a file outside the cache was overwritten";
    auto shown = DownloadImagesController::GetQuestionSprite(Question(hostile.identity()));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 6) << "the picture was read from outside the cache";
}

TEST_F(PictureDownloadTest, StoppingEndsTheRunAndALaterStartResumesIt) {
    const PictureQuestion first{"1", 1, server_.Url("/s512/a.png")};
    const PictureQuestion second{"2", 1, server_.Url("/s512/b.png")};
    server_.Route("/s512/a.png", Answer(PngBytes(6, 4, 0x111111ff), 200, 0.3));
    server_.Route("/s512/b.png", Answer(PngBytes(6, 4, 0x222222ff), 200, 0.3));
    Parse({first, second});

    controller().QuestionImagesStartDownload();
    // Both requests must have reached the server before the stop, so that there are answers under
    // way to be dropped.
    ASSERT_TRUE(
        StepUntil([&] { return server_.Hits("/s512/a.png") == 1 && server_.Hits("/s512/b.png") == 1; }));
    controller().QuestionImagesStopDownload();
    EXPECT_FALSE(DownloadImagesController::imagesDownloadInProgress);
    // Twice the 0.3-second delay, so late answers have time to arrive and would be noticed if the
    // stopped run still took them.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    StepUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_FALSE(DownloadImagesController::imagesDownloadInProgress);
    EXPECT_EQ(State(first.identity()), State::QuestionImageNotDownloaded) << "a stopped run took its answer";
    EXPECT_EQ(State(second.identity()), State::QuestionImageNotDownloaded) << "a stopped run took its answer";

    // Starting stops the running one first: two starts in a row make one run.
    controller().QuestionImagesStartDownload();
    controller().QuestionImagesStartDownload();
    ASSERT_TRUE(StepUntil([] { return !DownloadImagesController::imagesDownloadInProgress; }));
    EXPECT_EQ(State(first.identity()), State::QuestionImageDownloaded);
    EXPECT_EQ(State(second.identity()), State::QuestionImageDownloaded);
    // One request from the stopped run and one from the last start. The start before it is cut
    // short by the next before a frame runs, and adds none.
    EXPECT_EQ(server_.Hits("/s512/a.png"), 2);
    EXPECT_EQ(server_.Hits("/s512/b.png"), 2);
}

TEST_F(PictureDownloadTest, AnOpenProgressDialogFollowsEachPicture) {
    const std::vector<PictureQuestion> missing{{"1", 1, server_.Url("/s512/a.png")},
                                               {"2", 1, server_.Url("/s512/b.png")},
                                               {"3", 1, server_.Url("/s512/c.png")}};
    // They go at once: each comes later than the one before, so that each is seen alone.
    server_.Route("/s512/a.png", Answer(PngBytes(6, 4, 0x336699ff), 200, 0.05));
    server_.Route("/s512/b.png", Answer(PngBytes(6, 4, 0x336699ff), 200, 0.5));
    server_.Route("/s512/c.png", Answer(PngBytes(6, 4, 0x336699ff), 200, 1.0));
    Parse(missing);
    LinkGame();
    engine::SceneObject& dialogObject = game_.engine().scenes().keepAliveRoot().AddChild("DownloadProgress");
    dialogObject.SetActive(false);
    auto& dialog = dialogObject.AddComponent<DownloadProgressDialog>();
    dialog.DownloadingProgress = &dialogObject.AddChild("DownloadingProgress").AddComponent<engine::Text>();

    // Opening the dialog restarts the download; game time stands still, so that the dialog's own
    // once-a-second update never comes again.
    dialog.ActivateDialog(true);
    // A step of no time, enough for the opened dialog to set its text without bringing its timed
    // update nearer.
    game_.engine().Step(0);
    ASSERT_TRUE(DownloadImagesController::imagesDownloadInProgress);
    // The text names the picture being waited for, one more than those recorded: none gives 1/3,
    // one gives 2/3, two give 3/3.
    EXPECT_EQ(dialog.DownloadingProgress->text, "1/3");
    ASSERT_TRUE(StepUntil([&] { return CountDownloaded(missing) == 1; }, 0));
    EXPECT_EQ(dialog.DownloadingProgress->text, "2/3");
    ASSERT_TRUE(StepUntil([&] { return CountDownloaded(missing) == 2; }, 0));
    EXPECT_EQ(dialog.DownloadingProgress->text, "3/3");
    ASSERT_TRUE(StepUntil([&] { return CountDownloaded(missing) == 3; }, 0));
    EXPECT_FALSE(dialog.shown()) << "with every awaited picture there, play goes on";
}

TEST_F(PictureDownloadTest, TheDownloaderOutlivesSceneLoadsAndStaysSingle) {
    const PictureQuestion question{"1", 1, server_.Url("/s512/a.png")};
    server_.Route("/s512/a.png", Answer(PngBytes(6, 4, 0x111111ff), 200, 0.1));
    Parse({question});
    DownloadImagesController* first = &controller();
    EXPECT_EQ(DownloadImagesController::QUESTION_IMAGES_DIRECTORY_PATH,
              (game_.engine().persistentDataPath() / "QuestionImages").string());

    auto& scenes = game_.engine().scenes();
    // This scene brings a downloader of its own, which has to give way to the one already running.
    scenes.SetBuildScene(2, "Main", [](engine::SceneObject& root) {
        root.AddChild("DownloadImages").AddComponent<DownloadImagesController>();
    });
    controller().QuestionImagesStartDownload();
    // Loaded while the 0.1-second answer is still out, so the run has to carry on across the
    // change of scene.
    scenes.LoadSceneAsync(2);
    ASSERT_TRUE(StepUntil([] { return !DownloadImagesController::imagesDownloadInProgress; }));
    EXPECT_EQ(scenes.activeSceneIndex(), 2);
    EXPECT_EQ(DownloadImagesController::downloadImagesController, first);
    EXPECT_EQ(State(question.identity()), State::QuestionImageDownloaded)
        << "the run broke off at the scene load";

    std::vector<DownloadImagesController*> all;
    // Looks under all the roots, so that a second downloader would be found in the new scene as
    // well as among the kept objects.
    for (engine::SceneObject* root : scenes.Roots()) root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all, std::vector<DownloadImagesController*>{first});
}

TEST_F(PictureDownloadTest, APictureTheCacheCannotKeepStaysNotDownloaded) {
    const PictureQuestion unwritable{"1", 1, server_.Url("/s512/a.png")};
    const PictureQuestion fine{"2", 1, server_.Url("/s512/b.png")};
    server_.Route("/s512/a.png", Answer(PngBytes(6, 4, 0x111111ff)));
    server_.Route("/s512/b.png", Answer(PngBytes(6, 4, 0x222222ff)));
    Parse({unwritable, fine});
    FailingDataFiles& files = FailingDataFiles::InstallIn(game_.engine());
    // Only this file's writes fail, so the other picture shows that the run goes on after a failed
    // write.
    files.failWrites.insert(unwritable.identity() + ".jpg");

    DownloadAll();
    EXPECT_EQ(files.failedWrites, 1);
    EXPECT_EQ(State(unwritable.identity()), State::QuestionImageNotDownloaded);
    EXPECT_EQ(DownloadImagesController::GetQuestionSprite(Question(unwritable.identity())), nullptr);
    EXPECT_EQ(State(fine.identity()), State::QuestionImageDownloaded);
    // Unlike a failed answer, a failed write leaves the picture on the list in the same run, so
    // the next start below fetches it without a restart.
    EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages(),
              std::vector<std::string>{unwritable.identity()});

    // Once the disk takes it again, the next run keeps it.
    files.failWrites.clear();
    DownloadAll();
    EXPECT_EQ(State(unwritable.identity()), State::QuestionImageDownloaded);
}

// Short limits, so that a host that never answers is given up within about a second.
void ShortPictureLimits() {
    auto& limits = DownloadImagesController::pictureRequestLimits;
    limits.connectTimeoutSeconds = 1;
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = 1;
}

TEST_F(PictureDownloadTest, AHostThatNeverAnswersIsGivenUpAndTheRunGoesOn) {
    ShortPictureLimits();
    const PictureQuestion silent{"1", 1, server_.Url("/s512/silent.png")};
    const PictureQuestion fine{"2", 1, server_.Url("/s512/fine.png")};
    server_.Route("/s512/silent.png", Answer(PngBytes(6, 4, 0x111111ff), 200, 30));
    server_.Route("/s512/fine.png", Answer(PngBytes(6, 4, 0x222222ff)));
    Parse({silent, fine});

    const auto before = std::chrono::steady_clock::now();
    controller().QuestionImagesStartDownload();
    // Six seconds of real time at most, far below the silent host's 30, so waiting for its answer
    // cannot pass as success.
    ASSERT_TRUE(StepUntil([&] { return CountDownloaded({fine}) == 1; }, GameHarness::frameSeconds, 6))
        << "the run waited for the silent host";
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(), 4);
    EXPECT_EQ(State(silent.identity()), State::QuestionImageNotDownloaded);
    // With the one-second limits the silent request ends by itself, and only then can the run
    // finish.
    ASSERT_TRUE(StepUntil([] { return !DownloadImagesController::imagesDownloadInProgress; }));
    EXPECT_FALSE(DownloadImagesController::ImagesDownloadRunning());
}

TEST_F(PictureDownloadTest, TheNextQuestionRestartsARunThatStalled) {
    // The first question's picture is packed, so that it is shown; the second's host never answers,
    // and the request limits are too long to help.
    const PictureQuestion packed{"1", 1, server_.Url("/s512/packed.png")};
    const PictureQuestion silent{"2", 1, server_.Url("/s512/silent.png")};
    PackPicture(packed.identity(), JpegBytes());
    server_.Route("/s512/silent.png", Answer(PngBytes(6, 4, 0x111111ff), 200, 30));
    Parse({packed, silent});
    DownloadImagesController::pictureRequestLimits.stallSeconds = 5;

    controller().QuestionImagesStartDownload();
    ASSERT_TRUE(StepUntil([&] { return server_.Hits("/s512/silent.png") == 1; }));
    // Two seconds of game time are still inside the five allowed, so the next question must leave
    // the run alone.
    game_.Advance(2);
    QuestionsController::StartNewQuestion(false);
    EXPECT_TRUE(DownloadImagesController::ImagesDownloadRunning());
    EXPECT_EQ(server_.Hits("/s512/silent.png"), 1) << "a run still in its time was restarted";

    // Together with the two before, six seconds have passed without a picture, more than the five
    // allowed, so this time the next question starts a new run.
    game_.Advance(4);
    QuestionsController::StartNewQuestion(false);
    EXPECT_TRUE(DownloadImagesController::imagesDownloadInProgress) << "a new run is under way";
    ASSERT_TRUE(
        StepUntil([&] { return server_.Hits("/s512/silent.png") == 2; }, GameHarness::frameSeconds, 3))
        << "the stalled run was not restarted";
}

TEST_F(PictureDownloadTest, ARunThatEndedWithoutClearingItsFlagDoesNotBlockTheNext) {
    const PictureQuestion question{"1", 1, server_.Url("/s512/a.png")};
    server_.Route("/s512/a.png", Answer(PngBytes(6, 4, 0x111111ff), 200, 30));
    Parse({question});
    controller().QuestionImagesStartDownload();
    ASSERT_TRUE(StepUntil([&] { return server_.Hits("/s512/a.png") == 1; }));
    // The routine is gone, as when its owner's routines are stopped, but the flag stayed set.
    game_.engine().StopRoutines(controller());
    game_.Frame();
    // Looked at first, because the call below does more than answer: it finds that the routine is
    // gone and clears the flag.
    ASSERT_TRUE(DownloadImagesController::imagesDownloadInProgress);
    EXPECT_FALSE(DownloadImagesController::ImagesDownloadRunning());
    EXPECT_FALSE(DownloadImagesController::imagesDownloadInProgress);
}

}  // namespace
}  // namespace pictures
