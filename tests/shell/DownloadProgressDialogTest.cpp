#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/Text.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "shell/DialogsController.h"
#include "shell/DownloadProgressDialog.h"
#include "support/PlayedGame.h"

namespace {

using Mode = DialogsController::DialogMode;

// The main menu of a started game whose first `missing` scheduled pictures are not on the
// device yet, with no way to download them.
class DownloadProgress : public ::testing::Test {
protected:
    void Open(int missing) {
        played.game.device().reachability = engine::NetworkReachability::NotReachable;
        played.server.Stop();
        played.Start();
        played.ReachMainMenu();
        for (int i = 0; i < missing; ++i)
            QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.at(i))
                .question->Question_ImageState(QuestionImageState::QuestionImageNotDownloaded);
        DialogsController::dialogsController->ActivateDialog(Mode::DownloadProgress);
        played.game.Frame();
    }
    bool Shown() const { return DialogsController::dialogsController->IsShown(Mode::DownloadProgress); }
    DownloadProgressDialog& dialog() const { return *DownloadProgressDialog::downloadProgressDialog; }
    void Arrives(int index) {
        QuestionsController::questionsDictionary.at(QuestionsController::questionSchedule.at(index))
            .question->Question_ImageState(QuestionImageState::QuestionImageDownloaded);
    }

    PlayedGame played;
};

TEST_F(DownloadProgress, WithNoPictureMissingGoesOnAtItsFirstUpdate) {
    Open(0);
    EXPECT_FALSE(Shown());
    EXPECT_NE(QuestionsController::currentQuestion, nullptr) << "the current question starts";
}

TEST_F(DownloadProgress, WaitsForTheMissingPicturesOnlyAndShowsTheCount) {
    Open(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(dialog().Dialog_maxNumOfImagesForDownload, 2);
    EXPECT_EQ(dialog().DownloadingProgress->text, "999/1000");
    Arrives(0);
    played.game.Advance(1.05);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog().DownloadingProgress->text, "1000/1000");
    Arrives(1);
    played.game.Advance(1.05);
    EXPECT_FALSE(Shown());
}

TEST_F(DownloadProgress, GivesUpAfterFifteenSeconds) {
    Open(3);
    played.game.Advance(14);
    EXPECT_TRUE(Shown());
    // The wait is measured on the wall clock; move the opening back instead of sleeping.
    dialog().entryTime -= std::chrono::seconds(16);
    played.game.Advance(1.05);
    EXPECT_FALSE(Shown());
}

TEST_F(DownloadProgress, ExitLeavesToTheMainMenu) {
    Open(3);
    played.game.Advance(0.5);
    played.game.Click("DialogLayer/Dialogs/DownloadProgressDialog/DialogWrap/ExitBtn");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
}

}  // namespace
