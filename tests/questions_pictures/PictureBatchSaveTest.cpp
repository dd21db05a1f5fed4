/*
 * Interrupts a picture download by copying the data folder while the game runs, damages the copy
 * where a case needs it, and starts a second game on it. Picture states gather in the store as
 * unsaved changes and are written in batches, so the copy can hold a picture file whose state was
 * not saved, or a saved state whose file is gone. The first test covers the former and the second
 * the latter. Both games of a test use one server, whose hit counts tell which pictures were
 * fetched twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PictureDownloadFixture.h"
#include "platform/store/Store.h"

namespace pictures {
namespace {

using State = QuestionImageState;

// A game over a given data folder, with the picture downloader and real web requests.
struct Game {
    explicit Game(const std::filesystem::path& data, const TempFolder& packed)
        : harness({.packedRoot = packed.path().string(), .dataFolder = data}), web(harness.engine()) {
        harness.engine().scenes().SetBuildScene(0, "Start", [](engine::SceneObject& root) {
            root.AddChild("DownloadImages").AddComponent<DownloadImagesController>();
        });
        harness.engine().scenes().LoadScene(0);
        harness.Frame();
    }
    // The web requests are made with the harness's engine, so the harness is declared first: it is
    // built before them and destroyed after them.
    GameHarness harness;
    engine::WebRequests web;
};

// Throws if the identity was not among the parsed questions.
State StateOf(const PictureQuestion& q) {
    return QuestionsController::questionsDictionary.at(q.identity()).question->Question_ImageState();
}

void Parse(const std::vector<PictureQuestion>& questions) {
    std::vector<std::string> schedule;
    for (const auto& q : questions) schedule.push_back(q.identity());
    JsonController::StoreJsonInMemory("ENGLISH", QuestionFile(questions, schedule));
    QuestionsController::ParseAllQuestionsFromJson();
}

// Steps frames of no game time (so that no batch comes of age) until `done` holds.
bool StepUntil(GameHarness& game, const std::function<bool()>& done) {
    // The limit is real time, because game time stands still here and could not run out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        game.engine().Step(0);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// Both parts are needed before a copy is taken: a state can be set in memory while the store still
// has it unsaved.
bool AllDownloadedAndSaved(GameHarness& game, const std::vector<PictureQuestion>& questions) {
    return game.engine().store().DirtyCount() == 0 &&
           std::all_of(questions.begin(), questions.end(),
                       [](const PictureQuestion& q) { return StateOf(q) == State::QuestionImageDownloaded; });
}

// The data folder as a process killed now leaves it: the files and the store as they are on disk.
void CopyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

TEST(PictureBatchSave, AKillLosesOnlyTheUnsavedBatchAndTheNextStartFetchesIt) {
    TempFolder folder;
    TempFolder packed;
    LoopbackServer server;
    const PictureQuestion saved{"1", 1, server.Url("/s512/saved.png")};
    const PictureQuestion recorded{"2", 1, server.Url("/s512/recorded.png")};
    const PictureQuestion inFlight{"3", 1, server.Url("/s512/inflight.png")};
    const std::vector<PictureQuestion> all{saved, recorded, inFlight};
    // The delays set the order: the first answer comes at once, the second after 0.4 seconds and
    // the third after 30. The copy is taken between the second and the third.
    server.Route("/s512/saved.png", Answer(PngBytes(6, 4, 0x111111ff)));
    server.Route("/s512/recorded.png", Answer(PngBytes(6, 4, 0x222222ff), 200, 0.4));
    server.Route("/s512/inflight.png", Answer(PngBytes(6, 4, 0x333333ff), 200, 30));
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path killed = folder.path() / "killed";
    {
        Game game(data, packed);
        Parse(all);
        // Puts the states from parsing on the disk, so that the copy has a 1 for the two
        // unfinished pictures and not the default of -1.
        game.harness.engine().store().Save();
        auto& controller = *DownloadImagesController::downloadImagesController;
        controller.QuestionImagesStartDownload();
        ASSERT_TRUE(
            StepUntil(game.harness, [&] { return StateOf(saved) == State::QuestionImageDownloaded; }));
        ASSERT_EQ(StateOf(recorded), State::QuestionImageNotDownloaded) << "too fast for this test";
        // The batch comes of age and is saved.
        game.harness.Advance(DownloadImagesController::saveEverySeconds + 0.1);
        ASSERT_EQ(game.harness.engine().store().DirtyCount(), 0u);
        // These steps add no game time, so the new batch stays too young to be saved and its two
        // changes are still pending below.
        ASSERT_TRUE(
            StepUntil(game.harness, [&] { return StateOf(recorded) == State::QuestionImageDownloaded; }));
        EXPECT_EQ(game.harness.engine().store().DirtyCount(), 2u) << "its state and check, not saved yet";
        // Has to come before the stop, which would save the pending state and leave nothing to
        // lose.
        CopyAsKilled(data, killed);

        // A stop saves what was recorded.
        controller.QuestionImagesStopDownload();
        EXPECT_EQ(game.harness.engine().store().DirtyCount(), 0u);
    }
    {
        // Reads the copied store by itself, in a block of its own, so that it is closed before the
        // next game opens the same folder.
        engine::Store durable(killed / "store.sqlite3");
        // 0 is downloaded and 1 is not downloaded; -1 would mean that no state was saved.
        EXPECT_EQ(durable.GetInt(saved.identity() + "_questionImageState", -1), 0);
        EXPECT_EQ(durable.GetInt(recorded.identity() + "_questionImageState", -1), 1);
        EXPECT_EQ(durable.GetInt(inFlight.identity() + "_questionImageState", -1), 1);
    }
    // Every picture file left is whole, whatever its state says.
    for (const auto& entry : std::filesystem::directory_iterator(killed / "QuestionImages")) {
        EXPECT_EQ(entry.path().extension(), ".jpg") << "left behind: " << entry.path();
        EXPECT_TRUE(engine::Picture::Acceptable(ReadFile(entry.path()), entry.path().string()));
    }

    // Replaces the 30-second answer, so that the second run can finish inside StepUntil's ten
    // seconds.
    server.Route("/s512/inflight.png", Answer(PngBytes(6, 4, 0x333333ff)));
    Game next(killed, packed);
    Parse(all);
    // The second picture is listed although its file was already written: the saved state decides,
    // not the file.
    EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages(),
              (std::vector<std::string>{recorded.identity(), inFlight.identity()}));
    DownloadImagesController::downloadImagesController->QuestionImagesStartDownload();
    ASSERT_TRUE(StepUntil(next.harness, [&] {
        return StateOf(inFlight) == State::QuestionImageDownloaded &&
               StateOf(recorded) == State::QuestionImageDownloaded;
    }));
    EXPECT_EQ(server.Hits("/s512/saved.png"), 1) << "a saved picture was fetched again";
    // One request in each run: the price of losing its unsaved state.
    EXPECT_EQ(server.Hits("/s512/recorded.png"), 2);
}

TEST(PictureBatchSave, APowerCutThatTookUnflushedPicturesShowsNoneOfThemAndTheNextRunFetchesThem) {
    TempFolder folder;
    TempFolder packed;
    LoopbackServer server;
    const std::string jpeg = JpegBytes();
    std::vector<PictureQuestion> all;
    for (const char* key : {"1", "2", "3"}) {
        all.push_back({key, 1, server.Url("/s512/" + std::string(key) + ".jpg")});
        server.Route("/s512/" + std::string(key) + ".jpg", Answer(jpeg));
    }
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path cut = folder.path() / "cut";
    {
        Game game(data, packed);
        Parse(all);
        DownloadImagesController::downloadImagesController->QuestionImagesStartDownload();
        // Waits for the save as well, because this test needs the copy to claim all three pictures
        // as downloaded.
        ASSERT_TRUE(StepUntil(game.harness, [&] { return AllDownloadedAndSaved(game.harness, all); }));
        CopyAsKilled(data, cut);
    }
    // The saved states came through; of the pictures, one came through whole, one short, one not at all.
    const std::filesystem::path cache = cut / "QuestionImages";
    std::filesystem::resize_file(cache / (all[1].identity() + ".jpg"), 0);
    std::filesystem::remove(cache / (all[2].identity() + ".jpg"));

    Game next(cut, packed);
    Parse(all);
    // Parsing takes the saved states as they are. The missing and emptied files come to light only
    // when the pictures are shown below.
    for (const auto& q : all) ASSERT_EQ(StateOf(q), State::QuestionImageDownloaded) << q.key;
    const auto whole = engine::Picture::Decode(jpeg, "shipped JPEG");
    for (const auto& q : all) {
        const auto shown = DownloadImagesController::GetQuestionSprite(
            *QuestionsController::questionsDictionary.at(q.identity()).question);
        EXPECT_EQ(shown != nullptr, q.key == "1") << q.key;
        if (shown) {
            EXPECT_EQ(shown->rgba, whole->rgba);
        }
    }
    // These two are listed because the loop above tried to show them; before it, their states
    // still said downloaded.
    EXPECT_EQ(DownloadImagesController::GetListOfQuestionsForDownloadingimages(),
              (std::vector<std::string>{all[1].identity(), all[2].identity()}));
    DownloadImagesController::downloadImagesController->QuestionImagesStartDownload();
    ASSERT_TRUE(StepUntil(next.harness, [&] { return AllDownloadedAndSaved(next.harness, all); }));
    for (const auto& q : all) {
        EXPECT_EQ(ReadFile(cache / (q.identity() + ".jpg")), jpeg) << q.key;
    }
    // Counted over both games: the picture that came through whole was requested only in the
    // first.
    EXPECT_EQ(server.Hits("/s512/1.jpg"), 1);
}

}  // namespace
}  // namespace pictures
