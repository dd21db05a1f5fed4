/*
 * Drives the mobile-data dialog in a started game and checks its size line, the ways out of it and
 * how long a permission lasts. Most tests share a fixture whose game begins on a carrier network;
 * the dialog is opened straight through the dialogs controller, followed by one frame. The restart
 * test instead builds two games one after the other on the same data folder, so what the first one
 * stored is what the second one reads. The Arabic test starts its own game, because the language
 * has to be chosen before the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ConnectivityGame.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Text.h"
#include "platform/store/Store.h"
#include "shell/Permission3GDialog.h"
#include "shell/UserPermissions.h"
#include "support/TempFolder.h"

namespace connectivity {
namespace {

constexpr const char* dialog = "Permission3GDialog";
constexpr int askingPosition = 15;  // where play asks for mobile data when it has no permission

// Puts play at a chosen position by writing the stored count of finished questions, instead of
// answering that many. Callers do this before they click play.
void FinishedQuestions(engine::Store& store, int finished) {
    store.SetInt(PlayerPrefsKeys::NUM_OF_CORRECTLY_ANSWERED_QUESTIONS, finished);
    store.Save();
}

// The mobile-data dialog opened over mobile data.
class MobileData : public ::testing::Test {
protected:
    MobileData() : g(NetworkReachability::ReachableViaCarrierDataNetwork) {}
    void Open() {
        // Activating the mode bypasses the play button, so the dialog opens whether or not a
        // picture is missing. The frame after it lets the game act on the new mode before the
        // caller looks at the card.
        DialogsController::dialogsController->ActivateDialog(Mode::Permission3G);
        g.played.game.Frame();
    }
    std::string SizeLine() const { return Permission3GDialog::permission3GDialog->dataSizeToDownload->text; }

    ConnectivityGame g;
};

TEST_F(MobileData, ShowsTheEstimatedSizeOfThePicturesStillToDownload) {
    struct Case {
        // Only the difference of the two counts reaches the dialog. At 0.2 MB a picture, 300 - 250
        // = 50 pictures give 10.00 MB, and 309 - 0 give 61.80 MB.
        int questions;
        int downloaded;
        const char* line;
    };
    const Case cases[] = {
        {300, 250, "Pictures still to download: about 10.00 MB."},
        {300, 300, "Pictures still to download: about 0.00 MB."},
        {309, 0, "Pictures still to download: about 61.80 MB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bank's own pictures are all on the device: the total decides what is left.
        const int onDevice = QuestionsController::ReturnTotalNumberOfDownloadedImages();
        // The number of pictures on the device is left as it is and the total is raised above it.
        // With 50 to download the total becomes onDevice + 50, and with none it equals onDevice,
        // which gives the 0.00 line.
        QuestionsController::TotalNumOfQuestions = onDevice + (c.questions - c.downloaded);
        Open();
        EXPECT_EQ(SizeLine(), c.line);
    }
}

TEST_F(MobileData, OnlyALocalNetworkLeadsOnByItself) {
    // A missing picture gives the download something to do, so the progress dialog can be seen
    // once the network allows it.
    g.PictureMissing(0);
    Open();
    g.played.game.Advance(3);
    EXPECT_TRUE(g.Shows(Mode::Permission3G)) << "mobile data still needs the player's permission";
    // Losing the network altogether must not move the dialog on either. Each change of network is
    // given a little over 1 of game time before the result is checked.
    g.Network(NetworkReachability::NotReachable);
    g.played.game.Advance(1.05);
    EXPECT_TRUE(g.Shows(Mode::Permission3G));
    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    g.played.game.Advance(1.05);
    EXPECT_FALSE(g.Shows(Mode::Permission3G));
    EXPECT_TRUE(g.Shows(Mode::DownloadProgress));
    EXPECT_FALSE(UserPermissions::is3gPermissionGranted()) << "a local network gives no permission";
}

TEST_F(MobileData, EachButtonDoesWhatItShows) {
    Open();
    g.ClickOnCard(dialog, "TurnWifiOn");
    EXPECT_EQ(g.played.host.CallsTo("GoToWifiSettings").size(), 1u);
    // Going to the Wi-Fi settings leaves the dialog open, so the exit button below can be pressed
    // on the same card.
    EXPECT_TRUE(g.Shows(Mode::Permission3G));

    g.ClickOnCard(dialog, "ExitBtn");
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
    EXPECT_TRUE(g.played.game.Shown("Screens/MainMenu"));
    EXPECT_FALSE(UserPermissions::is3gPermissionGranted());

    // The exit button closed the dialog without granting anything, so it is opened again for the
    // last button, this time with a picture to fetch.
    g.PictureMissing(0);
    Open();
    g.ClickOnCard(dialog, "Allow3g");
    EXPECT_TRUE(UserPermissions::is3gPermissionGranted());
    EXPECT_TRUE(g.Shows(Mode::DownloadProgress));
}

TEST(MobileDataPermission, IsAskedOnceAndRememberedOverARestart) {
    // Declared outside the inner block so that the folder outlives the first game and is still
    // there for the second.
    TempFolder data;
    {
        ConnectivityGame first(NetworkReachability::ReachableViaCarrierDataNetwork, data.path());
        FinishedQuestions(first.played.game.engine().store(), askingPosition);
        // The missing picture is the one after the asking position. Without permission it still
        // holds play back: the dialog comes up and no question is shown.
        first.PictureMissing(askingPosition + 1);
        first.played.game.Click(playButton);
        first.played.game.Frame();
        ASSERT_TRUE(first.Shows(Mode::Permission3G));
        EXPECT_FALSE(first.QuestionShown());
        first.ClickOnCard(dialog, "Allow3g");
        ASSERT_TRUE(first.played.RunUntil([&] { return first.QuestionShown(); }, 20))
            << "the download went on to the question";
        EXPECT_EQ(first.PictureState(askingPosition + 1), QuestionImageState::QuestionImageDownloaded);
    }
    // The first game was destroyed at the end of the block above, so the permission found here can
    // only have come through the shared folder.
    ConnectivityGame second(NetworkReachability::ReachableViaCarrierDataNetwork, data.path());
    EXPECT_TRUE(UserPermissions::is3gPermissionGranted());
    // The count is set back to the asking position because play went on in the first game. A
    // different picture, 17 instead of 16, is removed, since 16 was downloaded there.
    FinishedQuestions(second.played.game.engine().store(), askingPosition);
    second.PictureMissing(askingPosition + 2);
    second.played.game.Click(playButton);
    second.played.game.Frame();
    EXPECT_FALSE(second.Shows(Mode::Permission3G));
    // With the permission remembered, the question is shown right after the click, and the missing
    // picture arrives while play is already going on.
    EXPECT_TRUE(second.QuestionShown());
    ASSERT_TRUE(second.played.RunUntil(
        [&] {
            return second.PictureState(askingPosition + 2) == QuestionImageState::QuestionImageDownloaded;
        },
        10))
        << "the picture is downloaded over mobile data";
}

}  // namespace
}  // namespace connectivity

namespace connectivity {
namespace {

// The line is held in reading order, the size after the words and in Arabic-Indic digits; the
// renderer puts it at the left end.
TEST(MobileDataInArabic, TheSizeLineReadsAfterItsWords) {
    PlayedGame::Options arabic;
    arabic.hostLanguage = "ARABIC";
    PlayedGame played(arabic);
    // The device is put on mobile data before the start, so the game never sees another network.
    played.game.device().reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    played.Start();
    played.ReachMainMenu();
    DialogsController::dialogsController->ActivateDialog(Mode::Permission3G);
    const std::string line = Permission3GDialog::permission3GDialog->dataSizeToDownload->text;
    const size_t size = line.find("MB");
    const size_t words = line.find("حوالي");
    ASSERT_NE(size, std::string::npos) << line;
    ASSERT_NE(words, std::string::npos) << line;
    // Both positions are byte offsets into the stored string, so this compares the order in which
    // the text is held and not where it is drawn.
    EXPECT_LT(words, size) << line;
    EXPECT_NE(line.find("٠"), std::string::npos) << line;
    // Searching for ASCII digits byte by byte is sound in UTF-8, because the bytes of a multi-byte
    // character never fall in the ASCII range.
    EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
}

}  // namespace
}  // namespace connectivity
