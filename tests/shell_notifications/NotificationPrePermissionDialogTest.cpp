// The dialog that explains notifications: either button closes it and every other dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Screenshot.h"
#include "shell/DialogsController.h"
#include "support/PlayedGame.h"

namespace {

const std::string dialog = "DialogLayer/Dialogs/NotificationPrePermissionDialog";

// The parameter is a button's object name, appended to the dialog's path to form the click target.
class NotificationPrePermission : public ::testing::TestWithParam<const char*> {};

TEST_P(NotificationPrePermission, EitherButtonClosesTheDialogs) {
    PlayedGame played;
    played.Start();
    played.ReachMainMenu();
    // The dialog is opened straight through the controller, so the test does not depend on the
    // conditions that bring it up in play.
    DialogsController::dialogsController->ActivateDialog(DialogMode::NotificationPrePermission);
    played.game.Advance(0.5);
    ASSERT_TRUE(played.game.Shown(dialog));
    EXPECT_FALSE(played.game.TextOf(dialog + "/DialogWrap/Title").empty());
    EXPECT_EQ(played.game.TextOf(dialog + "/DialogWrap/OKBtn/Label"), "OK");
    // A picture is written only when the variable names a folder; other runs leave no file behind.
    if (const char* keep = std::getenv("TT_KEEP_SCREENSHOTS"))
        engine::Screenshot::SaveScreen(
            played.game.engine(), (std::filesystem::path(keep) / "notification_pre_permission.png").string());

    played.game.Click(dialog + "/DialogWrap/" + GetParam());
    played.game.Advance(0.5);
    EXPECT_FALSE(played.game.Shown(dialog));
    // Closing this dialog alone is not enough: the container shared by the dialogs must be hidden
    // too.
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
    // Holds for OKBtn as well as ExitBtn, so agreeing makes no registration call either.
    EXPECT_TRUE(played.host.CallsTo("RegisterForLocalNotifications").empty())
        << "nothing to ask on this platform";
}

INSTANTIATE_TEST_SUITE_P(Buttons, NotificationPrePermission, ::testing::Values("OKBtn", "ExitBtn"));

}  // namespace
