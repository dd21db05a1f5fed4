#include <gtest/gtest.h>

#include <string>

#include "ConnectivityGame.h"
#include "platform/store/Store.h"
#include "shell/NoInternetDialog.h"
#include "shell/UserPermissions.h"

namespace connectivity {
namespace {

constexpr const char* dialog = "NoInternetDialog";

// The first question's picture is not on the device and the device is offline: play stops in the
// no-internet dialog.
class NoInternet : public ::testing::Test {
protected:
    NoInternet() : g(NetworkReachability::NotReachable) {
        g.PictureMissing(0);
        g.played.game.Click(playButton);
        g.played.game.Frame();
    }
    bool ButtonsShown() const {
        return g.ShownOnCard(dialog, "TurnWifiOn") && g.ShownOnCard(dialog, "TryAgainBtn");
    }
    bool SpinnerShown() const { return g.ShownOnCard(dialog, "TryAgainLoaderImage"); }

    ConnectivityGame g;
};

TEST_F(NoInternet, AMissingPictureWaitsForTheNetworkAndPlayGoesOnByItself) {
    ASSERT_TRUE(g.Shows(Mode::NoInternetConnection));
    EXPECT_FALSE(g.QuestionShown());
    EXPECT_EQ(g.played.game.TextOf(std::string(dialogsPath) + dialog + "/DialogWrap/Text"),
              "No internet connection. Please check your connection and try again.");

    g.played.game.Advance(5);
    EXPECT_TRUE(g.Shows(Mode::NoInternetConnection)) << "offline, it keeps waiting";
    EXPECT_FALSE(g.QuestionShown());

    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    g.played.game.Advance(1.05);
    EXPECT_FALSE(g.Shows(Mode::NoInternetConnection)) << "the check every second sees the network";
    EXPECT_TRUE(g.Shows(Mode::DownloadProgress));

    ASSERT_TRUE(g.played.RunUntil([&] { return g.QuestionShown(); }, 10)) << "the question never started";
    EXPECT_EQ(g.PictureState(0), QuestionImageState::QuestionImageDownloaded);
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
}

// Which dialog follows when the network comes back.
struct ComingBack {
    const char* name;
    NetworkReachability network;
    bool mobileDataAllowed;
    Mode next;
};

class NoInternetComingBack : public NoInternet, public ::testing::WithParamInterface<ComingBack> {};

TEST_P(NoInternetComingBack, LeadsOnToTheDownloadOrToTheMobileDataQuestion) {
    if (GetParam().mobileDataAllowed) UserPermissions::Set3gPermissionGranted();
    g.Network(GetParam().network);
    g.played.game.Advance(1.05);
    EXPECT_FALSE(g.Shows(Mode::NoInternetConnection));
    EXPECT_TRUE(g.Shows(GetParam().next));
}

INSTANTIATE_TEST_SUITE_P(
    Networks, NoInternetComingBack,
    ::testing::Values(ComingBack{"LocalNetwork", NetworkReachability::ReachableViaLocalAreaNetwork, false,
                                 Mode::DownloadProgress},
                      ComingBack{"MobileDataNotAllowed", NetworkReachability::ReachableViaCarrierDataNetwork,
                                 false, Mode::Permission3G},
                      ComingBack{"MobileDataAllowed", NetworkReachability::ReachableViaCarrierDataNetwork,
                                 true, Mode::DownloadProgress}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoInternet, TryAgainSpinsForFiveSecondsThenOffersItsButtonsAgain) {
    ASSERT_TRUE(ButtonsShown());
    EXPECT_FALSE(SpinnerShown());
    g.ClickOnCard(dialog, "TryAgainBtn");
    EXPECT_FALSE(g.ShownOnCard(dialog, "TurnWifiOn"));
    EXPECT_FALSE(g.ShownOnCard(dialog, "TryAgainBtn"));
    EXPECT_TRUE(SpinnerShown());
    g.played.game.Advance(4.9);
    EXPECT_TRUE(SpinnerShown());
    g.played.game.Advance(0.15);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(SpinnerShown());
    EXPECT_TRUE(g.Shows(Mode::NoInternetConnection));
}

TEST_F(NoInternet, TheCheckLeadsOnWhileTryAgainSpins) {
    g.ClickOnCard(dialog, "TryAgainBtn");
    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    g.played.game.Advance(1.05);
    EXPECT_TRUE(g.Shows(Mode::DownloadProgress));
}

TEST_F(NoInternet, ShownAgainItOffersItsButtonsAtOnce) {
    g.ClickOnCard(dialog, "TryAgainBtn");
    DialogsController::dialogsController->ActivateDialog(Mode::NoInternetConnection);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(NoInternet, WifiOpensTheNetworkSettingsAndAFailingHostEndsOnlyThatClick) {
    g.ClickOnCard(dialog, "TurnWifiOn");
    EXPECT_EQ(g.played.host.CallsTo("GoToWifiSettings").size(), 1u);

    g.played.host.Fail("GoToWifiSettings");
    g.played.game.Click(std::string(dialogsPath) + dialog + "/DialogWrap/TurnWifiOn");
    EXPECT_TRUE(g.Shows(Mode::NoInternetConnection));
    g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
    g.played.game.Advance(1.05);
    EXPECT_TRUE(g.Shows(Mode::DownloadProgress)) << "the periodic check goes on";
}

// Leaving by the corner close or the back key: the main menu, and no more checking.
TEST_F(NoInternet, ExitAndTheBackKeyLeaveToTheMainMenuAndStopTheCheck) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        ASSERT_TRUE(g.Shows(Mode::NoInternetConnection));
        if (backKey) {
            g.played.game.engine().input().BackKey();
            g.played.game.Frame();
        } else {
            g.ClickOnCard(dialog, "ExitBtn");
        }
        EXPECT_FALSE(DialogsController::dialogsController->containerShown());
        EXPECT_TRUE(g.played.game.Shown("Screens/MainMenu"));
        g.Network(NetworkReachability::ReachableViaLocalAreaNetwork);
        g.played.game.Advance(2);
        EXPECT_FALSE(DialogsController::dialogsController->containerShown());
        EXPECT_FALSE(g.QuestionShown());

        g.Network(NetworkReachability::NotReachable);
        g.played.game.Click(playButton);
        g.played.game.Frame();
    }
}

}  // namespace
}  // namespace connectivity
