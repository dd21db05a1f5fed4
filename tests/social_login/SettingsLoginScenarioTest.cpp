/*
 * Plays the connect and disconnect buttons of the settings screen in the whole game. Here the
 * desktop's social login is real and fetches a profile and its picture from a local server inside
 * the test. SetUp routes the two files, starts the game and opens the settings, so each test
 * begins logged out with the part on screen. The tests then click, let time pass and read the
 * visible objects back by path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DesktopSocialLogin.h"
#include "foundation/InterfaceText.h"
#include "platform/engine/Image.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Picture.h"
#include "questions/XmlParserController.h"
#include "support/PlayedGame.h"

namespace {

constexpr const char* part = "Screens/MainMenu/SettingsSlide/FacebookPart";
// Red is in the top byte: red 0xff, green 0xb6, blue 0x27, opaque. The picture test below looks
// for the first two.
constexpr uint32_t avatarColour = 0xffb627ff;

// The whole game with the desktop's social login over the loopback profile service.
class SettingsLogin : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        // Both routes are in place before the game starts, so no request can arrive ahead of them.
        played.server.Route("/profiles/10001.json", {.body = R"({"id": "10001", "name": "Mira Castellanos"})",
                                                     .contentType = "application/json"});
        played.server.Route("/profiles/10001.png",
                            {.body = *engine::Picture::Solid(120, 120, avatarColour)->EncodePng(),
                             .contentType = "image/png"});
        login = std::make_unique<engine::DesktopSocialLogin>(
            played.game.engine(),
            engine::DesktopSocialLogin::Options{.serviceAddress = played.server.Url("/profiles/")});
        played.Start();
        played.ReachMainMenu();
        played.game.Advance(1);
        played.game.Click("Screens/MainMenu/MainMenueHeader/SettingsBtn");
        played.game.Advance(0.5);
        // Forgets the host calls made on the way here, so that a test can demand an exact number
        // of its own.
        played.host.ClearCalls();
    }
    bool Shown(const std::string& path) const { return played.game.Shown(std::string(part) + "/" + path); }
    std::string Name() const {
        return played.game.TextOf(std::string(part) + "/FBLogedInProfileInfoWrapper/UseFBName");
    }
    // Null stands for a missing object as well as for an image without a picture, so callers test
    // it before reading pixels.
    engine::PictureHandle Picture() const {
        auto* object =
            played.game.Find(std::string(part) + "/FBLogedInProfileInfoWrapper/ProfileImageMask/UserFbImage");
        return object ? object->GetComponent<engine::Image>()->picture : nullptr;
    }
    // The two wrappers exclude each other, and the disconnect button belongs to the logged-in one.
    // Checking all three catches a part that was switched halfway.
    void ExpectLoggedOutPart() {
        EXPECT_TRUE(Shown("FBLogedOutProfileInfoWrapper"));
        EXPECT_FALSE(Shown("FBLogedInProfileInfoWrapper"));
        EXPECT_FALSE(Shown("FB_DisconnectBtn"));
    }

    PlayedGame played;
    // Comes after played because it uses that game's engine, and so it is destroyed first.
    std::unique_ptr<engine::DesktopSocialLogin> login;
};

TEST_F(SettingsLogin, ConnectShowsTheAccountsNameAndPictureAndDisconnectTakesThemAway) {
    ExpectLoggedOutPart();
    played.game.Click(std::string(part) + "/FBLogedOutProfileInfoWrapper");
    // The stored picture is shown, not the placeholder.
    auto accountPictureShown = [this] {
        // Compares size and colour, since an image that is merely present could still be the
        // placeholder.
        auto picture = Picture();
        return picture && picture->width == 120 && picture->rgba[0] == 0xff && picture->rgba[1] == 0xb6;
    };
    // Name and picture arrive as separate answers of the server, in a number of frames that isn't
    // fixed. Waiting for both at once avoids depending on which comes first.
    ASSERT_TRUE(played.RunUntil([&] { return Name() == "Mira Castellanos" && accountPictureShown(); }))
        << "name \"" << Name() << "\"";
    EXPECT_TRUE(Shown("FBLogedInProfileInfoWrapper"));
    EXPECT_TRUE(Shown("FB_DisconnectBtn"));
    EXPECT_FALSE(Shown("FBLogedOutProfileInfoWrapper"));

    played.game.Click(std::string(part) + "/FB_DisconnectBtn");
    // The controller checks the login half a second after a logout, and that check refreshes this
    // part. Advancing 0.6 passes it.
    played.game.Advance(0.6);
    ExpectLoggedOutPart();
    EXPECT_EQ(Name(), "");
    EXPECT_FALSE(accountPictureShown()) << "the account's picture stays after logout";
    EXPECT_FALSE(login->IsLoggedIn());
}

TEST_F(SettingsLogin, ConnectOfflineShowsTheNoConnectionNoticeAndAsksNothing) {
    // Set after the game has reached the settings, so just the click meets the missing network.
    played.game.device().reachability = engine::NetworkReachability::NotReachable;
    played.game.Click(std::string(part) + "/FBLogedOutProfileInfoWrapper");
    played.game.Advance(1);
    auto toasts = played.host.CallsTo("ToastMessage");
    // Exactly one notice, and asserted because the next line reads the first call's argument.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(std::get<std::string>(toasts[0].args.at(0)),
              XmlParserController::ReturnLocalizedText(InterfaceText::NoConnection, true));
    // No hit on the profile route shows that the click was stopped before any request, not that a
    // request failed.
    EXPECT_EQ(played.server.Hits("/profiles/10001.json"), 0);
    EXPECT_FALSE(login->IsLoggedIn());
    ExpectLoggedOutPart();
}

}  // namespace
