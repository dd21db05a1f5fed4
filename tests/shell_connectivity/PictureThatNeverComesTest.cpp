#include <gtest/gtest.h>

#include <string>

#include "ConnectivityGame.h"
#include "platform/engine/Image.h"
#include "questions/DownloadImagesController.h"
#include "quiz/QuestionDataController.h"
#include "quiz/QuestionInputDataCard.h"
#include "quiz/QuestionInputDataController.h"
#include "quiz/QuestionWithImageController.h"

namespace connectivity {
namespace {

// How the picture host answers for the first question's picture.
struct NeverComing {
    const char* name;
    LoopbackServer::Reply reply;
    const char* link = nullptr;  // the question file's link instead of the server's, when set
    bool refused = true;         // for good, or only for this run
};

void PrintTo(const NeverComing& c, std::ostream* out) {
    *out << c.name;
}

class PictureThatNeverComes : public ::testing::TestWithParam<NeverComing> {
protected:
    PictureThatNeverComes() : g(NetworkReachability::ReachableViaLocalAreaNetwork) {
        g.PictureMissing(0);
        QuestionModel& question = First();
        path = "/s512/" + std::string(question.question_ID) + ".png";
        g.played.server.Route(path, GetParam().reply);
        if (GetParam().link) question.question_ImageUrl = GetParam().link;
    }
    static QuestionModel& First() {
        return *QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.at(0))
                    .question;
    }
    static const engine::Image* FrontCardPicture() {
        const auto* card =
            QuestionInputDataController::questionInputDataController->QuestionCards.back().dataController;
        return card->questionWithImageController->questionImage;
    }

    ConnectivityGame g;
    std::string path;
};

// Play goes through a picture that will not come, with the packed picture of the earlier version,
// and the picture is asked for once, not at every turn of the dialogs.
TEST_P(PictureThatNeverComes, IsPlayedThroughWithTheEarlierPicture) {
    g.played.game.Click(playButton);
    ASSERT_TRUE(g.played.RunUntil([&] { return g.QuestionShown(); }, 20)) << "play never went on";
    EXPECT_EQ(QuestionsController::currentQuestion, &First());
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
    ASSERT_NE(FrontCardPicture()->picture, nullptr) << "the packed picture of the earlier version";
    EXPECT_EQ(First().QuestionImageRefused(), GetParam().refused);

    const int hits = g.played.server.Hits(path);
    EXPECT_LE(hits, 1);
    g.played.game.Advance(60);
    EXPECT_EQ(g.played.server.Hits(path), hits) << "tried again in the same run";
}

LoopbackServer::Reply Status(int status) {
    return {.status = status, .body = "no picture here"};
}

LoopbackServer::Reply Html() {
    return {.body = "<html><body>moved</body></html>", .contentType = "text/html"};
}

INSTANTIATE_TEST_SUITE_P(Answers, PictureThatNeverComes,
                         ::testing::Values(NeverComing{"NotFound", Status(404)},
                                           NeverComing{"Forbidden", Status(403)},
                                           NeverComing{"HtmlPage", Html()},
                                           NeverComing{"ServerError", Status(503), nullptr, false},
                                           NeverComing{"NoLink", {}, ""},
                                           NeverComing{"NotAWebLink", {}, "file:///etc/passwd"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture that failed for now is waited for while the network is away, and fetched when it is back.
TEST(PictureThatFailedForNow, IsFetchedWhenTheNetworkComesBack) {
    ConnectivityGame g(NetworkReachability::ReachableViaLocalAreaNetwork);
    g.PictureMissing(0);
    QuestionModel& first =
        *QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.at(0)).question;
    const std::string path = "/s512/" + std::string(first.question_ID) + ".png";
    const LoopbackServer::Reply picture{.body = PackedBytes("ui/heart.png"), .contentType = "image/png"};
    g.played.server.Route(path, {.status = 503});
    DownloadImagesController::downloadImagesController->QuestionImagesStartDownload();
    ASSERT_TRUE(g.played.RunUntil([] { return !DownloadImagesController::imagesDownloadInProgress; }, 10));
    ASSERT_EQ(g.played.server.Hits(path), 1);

    // Offline the question waits for it.
    g.Network(NetworkReachability::NotReachable);
    g.played.game.Advance(1.05);
    g.played.game.Click(playButton);
    g.played.game.Advance(3);
    EXPECT_TRUE(g.Shows(Mode::NoInternetConnection));
    EXPECT_FALSE(g.QuestionShown());

    // The network comes back and the picture with it.
    g.played.server.Route(path, picture);
    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(g.played.RunUntil([&] { return g.QuestionShown(); }, 20)) << "play never went on";
    EXPECT_EQ(g.played.server.Hits(path), 2);
    EXPECT_EQ(g.PictureState(0), QuestionImageState::QuestionImageDownloaded);
    EXPECT_FALSE(first.QuestionImageRefused());
}

}  // namespace
}  // namespace connectivity
