/*
 * Covers asking a friend in detail: the timed sequence from the press to the dialog, the PNG it
 * writes, the choice of app buttons, the share calls, the question clock and the two ways a
 * picture can be lost. The AskFriend fixture brings a game to its first question and answers the
 * host's app queries from its `installed` list. Tests usually call Install, then OpenDialog, then
 * press buttons and read the host's recorded calls. Parameterized fixtures on top of it vary
 * screen size, language, country and the way of closing. Time moves through Advance, so the two
 * wait constants tie the tests to the length of the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "quiz/QuestionsHeaderController.h"
#include "scenes/Theme.h"
#include "shell/DialogsController.h"
#include "social/AskFriendDialog.h"
#include "social/AskFriendImageGeneratorController.h"
#include "social/AskFriendPart.h"
#include "social/AskFriendShareBtnController.h"
#include "social/ShareController.h"
#include "support/FailingDataFiles.h"
#include "support/PlayedGame.h"
#include "support/SharePackages.h"
#include "ui/Hint_Life_Skip_Controller.h"

namespace {

using Id = ShareController::ExternalShareAppIdentifier;
using engine::HostArgs;
using engine::HostValue;

// Looked up with at(), so an id put into `installed` must have a package here or the host's answer
// throws.
const std::map<Id, std::string>& packages = SharePackages();

// Must match the name the game writes, letter for letter: the tests find, remove and block the
// file by it.
constexpr const char* pictureName = "ask_firend_temp_image.png";
constexpr double untilPicture = 1.1;  // the picture is taken a second after the press
constexpr double untilDialog = 1.6;   // then the framed picture plays before the dialog opens

// Leaves out the scene root's name, which gives the path form that Click takes.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* o = object.parent(); o && o->parent(); o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// Binary mode keeps the PNG's line-end bytes as they are. A file that cannot be opened gives an
// empty string, which the size and decode checks then catch.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

PlayedGame::Options OnScreen(int width, int height) {
    PlayedGame::Options options;
    options.harness.screenWidth = width;
    options.harness.screenHeight = height;
    return options;
}

// A started game at its first question, with the host reporting `installed` as the device's apps.
class AskFriend : public ::testing::Test {
protected:
    // Screen and language come in through the constructor because `played` is built here; SetUp
    // would be too late for them.
    explicit AskFriend(PlayedGame::Options options = {}) : played(std::move(options)) {}

    void SetUp() override {
        // The callback reads `installed` at every query, so a later change counts from the next
        // query on. The list is empty during SetUp, so no app is reported then.
        played.host.OnCall("CheckIfAppIsInstaled",
                           [this](ScriptedHost&, const HostArgs& args) -> std::optional<HostValue> {
                               const std::string& package = std::get<std::string>(args.at(0));
                               return std::any_of(installed.begin(), installed.end(),
                                                  [&](Id id) { return packages.at(id) == package; });
                           });
        played.Start();
        played.ReachMainMenu();
        played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
        played.game.Advance(1);
        // The helpers below dereference these without a check; a fatal failure here keeps the test
        // body from running.
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(AskFriendImageGeneratorController::askFriendImageGeneratorController, nullptr);
    }

    static QuestionScreenController* Screen() {
        return QuestionScreenController::FindActiveQuestionScreenController();
    }
    static Hint_Skip_AskFriendController& Bar() {
        // `true` takes inactive objects in as well: the bar is switched off while the picture is
        // made, and the tests look at it then.
        return *Screen()->object().GetComponentInChildren<Hint_Skip_AskFriendController>(true);
    }
    static QuestionsHeaderController& Header() {
        return *QuestionsHeaderController::questionsHeaderController;
    }
    static AskFriendPart& Part() { return *AskFriendPart::askFriendPart; }
    static AskFriendDialog& Dialog() { return *AskFriendDialog::askFriendDialog; }
    static bool DialogShown() {
        return DialogsController::dialogsController->IsShown(DialogMode::AskFriendDialog);
    }

    // Changing the list alone tells the game nothing, so the controller is made to ask the host
    // again. Call it before OpenDialog, so the buttons are filled from the new list.
    void Install(std::vector<Id> apps) {
        installed = std::move(apps);
        ShareController::shareController->CheckExternalShareApps();
    }
    void PressAskFriend() { played.game.Click(PathOf(Bar().askFriendBtn->object())); }
    // Waits 1.1 + 1.6 = 2.7 seconds after the press, enough for the picture and the framed showing
    // of it.
    void OpenDialog() {
        PressAskFriend();
        played.game.Advance(untilPicture + untilDialog);
        ASSERT_TRUE(DialogShown());
    }
    void Press(const engine::Button* button) { played.game.Click(PathOf(button->object())); }

    std::filesystem::path PictureFile() { return played.game.engine().persistentDataPath() / pictureName; }
    std::vector<struct ScriptedHost::Call> Shares() const {
        return played.host.CallsTo("ShareImageForAskFriend");
    }

    // Declared before `played`, so it is built earlier and destroyed later than the host whose
    // callback reads it.
    std::vector<Id> installed;
    PlayedGame played;
};

// ---- the sequence ----

TEST_F(AskFriend, ThePressCoversTheQuestionStopsItsClockAndSetsItUpForThePicture) {
    PressAskFriend();
    EXPECT_TRUE(Part().shown());
    EXPECT_TRUE(Header().timerPaused);
    EXPECT_FALSE(Bar().object().activeSelf()) << "the help bar stays out of the picture";
    EXPECT_TRUE(Screen()->GameLabelPart->activeSelf());
    // The question is shifted for the picture only; the same value has to be back at 0 once the
    // file exists.
    EXPECT_EQ(Screen()->RectForMovingWhileTakingAskFriendScreen->rect().anchoredPosition.y, 158);
    EXPECT_FALSE(std::filesystem::exists(PictureFile())) << "taken after a second, not at once";

    // Just past the one second, so the file is there and the screen restored, while the dialog is
    // still to come.
    played.game.Advance(untilPicture);
    EXPECT_TRUE(std::filesystem::exists(PictureFile()));
    EXPECT_TRUE(Bar().object().activeSelf());
    EXPECT_FALSE(Screen()->GameLabelPart->activeSelf());
    EXPECT_EQ(Screen()->RectForMovingWhileTakingAskFriendScreen->rect().anchoredPosition.y, 0);
    EXPECT_TRUE(Part().shown()) << "the framed picture plays first";
    EXPECT_FALSE(DialogShown());

    played.game.Advance(untilDialog);
    EXPECT_FALSE(Part().shown());
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(Header().timerPaused) << "the clock waits for the dialog to close";
}

TEST_F(AskFriend, ThePictureIsAnRgbPngOfTheQuestionNotOfTheCoverOverIt) {
    PressAskFriend();
    played.game.Advance(untilPicture);
    const std::string bytes = ReadAll(PictureFile());
    // The colour type is the last byte needed: 8 of signature, 4 of length, 4 of chunk type, 4 of
    // width, 4 of height and 1 of bit depth put it at index 25.
    ASSERT_GE(bytes.size(), 26u);
    // The length of 8 is given so that the comparison covers the whole signature.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes[25], 2) << "the header's colour type: three colour channels, no alpha";
    const engine::PictureHandle picture = engine::Picture::Decode(bytes, "asked picture");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(Part().ImageGeneratedFromScreenShot->picture, nullptr) << "read back into the frame";
    EXPECT_EQ(Part().ImageGeneratedFromScreenShot->picture->width, picture->width);

    // The cover is one flat colour; the question under it is not.
    const engine::Color cover = Theme::backgroundDeep;
    // Compares a byte with a channel from 0 to 1, with 3 to spare for rounding: 0.2 is 51, so 48
    // to 54 match.
    auto near = [](uint8_t value, float channel) { return std::abs(value - channel * 255) <= 3; };
    size_t covered = 0;
    const size_t pixels = static_cast<size_t>(picture->width) * picture->height;
    for (size_t i = 0; i < pixels; ++i) {
        // Decoded pictures have four bytes a pixel although the file stores three, hence the step
        // of 4.
        const uint8_t* p = &picture->rgba[i * 4];
        if (near(p[0], cover.r) && near(p[1], cover.g) && near(p[2], cover.b)) ++covered;
    }
    // Had the cover been taken instead, nearly all pixels would match its colour. Half leaves room
    // for parts of the question screen that happen to share it.
    EXPECT_LT(covered, pixels / 2);
}

TEST_F(AskFriend, ASecondPressWhileThePictureIsMadeStartsNothingMore) {
    PressAskFriend();
    // Calls the generator directly, because the first press has hidden the bar with the button on
    // it.
    AskFriendImageGeneratorController::askFriendImageGeneratorController->GenerateAskFriendImageForShare();
    played.game.Advance(untilPicture + untilDialog);
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(Part().shown()) << "no second sequence brings the layer back";
    // A second sequence started late or queued would show its layer within this further wait.
    played.game.Advance(untilPicture + untilDialog);
    EXPECT_FALSE(Part().shown());
}

// The picture is as tall as the screen, at most 1080 pixels, with the screen's shape.
struct ScreenCase {
    // Becomes the test's suffix, so it has to be unique in the suite and made of letters and
    // digits.
    const char* name;
    int width;
    int height;
    int pictureWidth;
    int pictureHeight;
};

class AskFriendOn : public AskFriend, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // GetParam already works in the constructor, where the base class needs the screen size to
    // build the game.
    AskFriendOn() : AskFriend(OnScreen(GetParam().width, GetParam().height)) {}
};

TEST_P(AskFriendOn, APictureNoHigherThan1080WithTheScreensShape) {
    // The width follows the height's scale and drops the fraction: 1080x2340 gives 1080 * 1080 /
    // 2340 = 498.46, so 498; 1536x2048 gives exactly 810.
    EXPECT_EQ(AskFriendImageGeneratorController::PictureSize(GetParam().width, GetParam().height),
              std::make_pair(GetParam().pictureWidth, GetParam().pictureHeight));
    PressAskFriend();
    played.game.Advance(untilPicture);
    const engine::PictureHandle picture = engine::Picture::Decode(ReadAll(PictureFile()), "asked picture");
    ASSERT_NE(picture, nullptr);
    // The written file has to agree with the size PictureSize announced.
    EXPECT_EQ(picture->width, GetParam().pictureWidth);
    EXPECT_EQ(picture->height, GetParam().pictureHeight);
}

// Two screens above the limit, one exactly on it, and one below it that must not be enlarged.
INSTANTIATE_TEST_SUITE_P(Screens, AskFriendOn,
                         ::testing::Values(ScreenCase{"Phone", 1080, 2340, 498, 1080},
                                           ScreenCase{"Tablet", 1536, 2048, 810, 1080},
                                           ScreenCase{"Exactly1080", 608, 1080, 608, 1080},
                                           ScreenCase{"Small", 405, 720, 405, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the buttons ----

struct OptionsCase {
    const char* name;
    std::string systemLanguage;
    std::string storedCountry;  // empty: none stored
    std::vector<Id> installed;
    std::vector<std::string> shown;  // the app buttons' names, from the first
};

class AskFriendOptions : public AskFriend, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(AskFriendOptions, TheAppButtonsFollowTheCountryGroupAndTheInstalledApps) {
    const OptionsCase& c = GetParam();
    // Language and country are set before Install and OpenDialog, so they are in place whenever
    // the group is chosen.
    played.game.device().language = c.systemLanguage;
    if (!c.storedCountry.empty())
        played.game.engine().store().SetString(PlayerPrefsKeys::CURRENTLY_DETECTED_COUNTRY_CODE,
                                               c.storedCountry);
    Install(c.installed);
    OpenDialog();
    const AskFriendShareBtnController* buttons[] = {Dialog().shareOption1Btn, Dialog().shareOption2Btn,
                                                    Dialog().shareOption3Btn};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("button " + std::to_string(i + 1));
        // Buttons fill from the first without gaps: with two names in `shown`, buttons 1 and 2 are
        // expected and button 3 is not.
        const bool expected = i < c.shown.size();
        EXPECT_EQ(buttons[i]->object().activeInHierarchy(), expected);
        // Asserted, since the name and picture are only checked on a button that has an app.
        ASSERT_EQ(buttons[i]->AsignedExternalShareApp().has_value(), expected);
        if (expected) {
            EXPECT_EQ(buttons[i]->app_for_share_name->text, c.shown[i]);
            EXPECT_NE(buttons[i]->app_for_shareImage->picture, nullptr);
        }
    }
    // The share sheet's button does not depend on the apps, so it is there even with nothing
    // installed.
    EXPECT_TRUE(Dialog().defaultShareOptionBtn->object().activeInHierarchy());
}

// The installed lists are mostly not in display order, which shows that the group decides it:
// Viber before Twitter still gives Twitter first. JP with an English system shows the stored
// country outweighing the language, and a video app alone fills no button.
INSTANTIATE_TEST_SUITE_P(
    Groups, AskFriendOptions,
    ::testing::Values(OptionsCase{"StandardFirstThreeOfFive",
                                  "English",
                                  "",
                                  {Id::TELEGRAM, Id::VIBER, Id::INSTAGRAM, Id::TWITTER, Id::FACEBOOK},
                                  {"Facebook", "Twitter", "Instagram"}},
                      OptionsCase{"RussianByLanguage",
                                  "Russian",
                                  "",
                                  {Id::FACEBOOK, Id::VK, Id::OK, Id::TELEGRAM},
                                  {"VK", "OK", "Telegram"}},
                      OptionsCase{"JapanByStoredCountry",
                                  "English",
                                  "JP",
                                  {Id::FACEBOOK, Id::TWITTER, Id::LINE, Id::VIBER},
                                  {"LINE", "Twitter", "Facebook"}},
                      OptionsCase{
                          "TwoInstalled", "English", "", {Id::VIBER, Id::TWITTER}, {"Twitter", "Viber"}},
                      OptionsCase{"OnlyAVideoApp", "English", "", {Id::YOU_TUBE}, {}},
                      OptionsCase{"NothingInstalled", "English", "", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskFriend, AResumeFillsTheButtonsAgainFromTheAppsInstalledNow) {
    Install({Id::FACEBOOK});
    OpenDialog();
    ASSERT_TRUE(Dialog().shareOption1Btn->object().activeInHierarchy());
    ASSERT_FALSE(Dialog().shareOption2Btn->object().activeInHierarchy());

    // Set without Install, so only the resume can make the game ask again.
    installed = {Id::TWITTER, Id::INSTAGRAM};
    // The controller gets the pause and then the return from it, as when the player leaves the
    // game and comes back.
    ShareController::shareController->OnApplicationPause(true);
    ShareController::shareController->OnApplicationPause(false);
    played.game.Frame();
    // Button 1 already held Facebook, so this also shows that an old assignment is replaced and
    // not just added to.
    EXPECT_EQ(Dialog().shareOption1Btn->app_for_share_name->text, "Twitter");
    EXPECT_EQ(Dialog().shareOption2Btn->app_for_share_name->text, "Instagram");
    EXPECT_FALSE(Dialog().shareOption3Btn->object().activeInHierarchy());
}

// ---- sharing ----

TEST_F(AskFriend, EachButtonSendsThePictureThroughItsAppAndTheDialogStaysOpen) {
    Install({Id::FACEBOOK, Id::TWITTER, Id::INSTAGRAM});
    OpenDialog();
    // Drops calls recorded so far; the toast and share counts in these tests start from here.
    played.host.ClearCalls();
    Press(Dialog().shareOption2Btn->button);
    Press(Dialog().defaultShareOptionBtn);
    const auto calls = Shares();
    ASSERT_EQ(calls.size(), 2u);
    // The arguments are the picture's path first and the app's package second.
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), PictureFile().string());
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), "com.twitter.android");
    EXPECT_EQ(std::get<std::string>(calls[1].args.at(0)), PictureFile().string());
    EXPECT_EQ(std::get<std::string>(calls[1].args.at(1)), "") << "the share sheet gets the empty package";
    EXPECT_TRUE(DialogShown());
}

// ---- the clock and the counters ----

struct CloseCase {
    const char* name;
    // True closes by the device's back key, false by the dialog's own button; both must leave the
    // same state.
    bool backKey;
};

class AskFriendClosed : public AskFriend, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AskFriendClosed, TheClockStandsWhileAskingAndRunsOnFromThereAfterClosing) {
    engine::Store& store = played.game.engine().store();
    const QuestionModel* question = QuestionsController::currentQuestion;
    // Lets the clock run, so that a wrong reset to the full time would show up later.
    played.game.Advance(2);  // some time off the clock first
    // Taken before asking and compared after closing: asking a friend costs no life or hint and
    // does not count as an answer.
    const int32_t lives = Hint_Life_Skip_Controller::ReturnNumberOfLives();
    const int32_t hints = Hint_Life_Skip_Controller::ReturnNumberOfHints();
    const int answered = store.GetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS);
    Install({Id::FACEBOOK});

    PressAskFriend();
    const int32_t stoodAt = question->RemainingQuestionTime();
    // Makes sure the clock had really started; an unchanged value would prove nothing about a
    // clock that never ran.
    ASSERT_LT(stoodAt, 29000);
    played.game.Advance(untilPicture + untilDialog);
    ASSERT_TRUE(DialogShown());
    Press(Dialog().shareOption1Btn->button);
    played.game.Advance(40);  // longer than the question's whole time
    // Read from the question and from the header, since the two could drift apart.
    EXPECT_EQ(question->RemainingQuestionTime(), stoodAt);
    EXPECT_EQ(Header().timerValue_ms, stoodAt);
    EXPECT_EQ(question->Question_State(), QuestionState::QuestionUnanswered);

    if (GetParam().backKey) {
        played.game.engine().input().BackKey();
        // The key press takes effect in the next frame; the button goes through Click instead.
        played.game.Frame();
    } else {
        Press(Dialog().closeAskFriendPartBtn);
    }
    // Asks for any dialog at all, so a back key that closed this one and opened another would
    // fail.
    EXPECT_FALSE(DialogsController::dialogsController->containerShown());
    EXPECT_FALSE(Header().timerPaused);
    played.game.Advance(3);
    // Runs on from where it stood: 26000 ms goes to about 23000 after 3 seconds. The 150 ms allow
    // for the length of frames.
    EXPECT_NEAR(Header().timerValue_ms, stoodAt - 3000, 150);

    EXPECT_EQ(QuestionsController::currentQuestion, question);
    EXPECT_EQ(question->Question_State(), QuestionState::QuestionUnanswered);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfLives(), lives);
    EXPECT_EQ(Hint_Life_Skip_Controller::ReturnNumberOfHints(), hints);
    EXPECT_EQ(store.GetInt(PlayerPrefsKeys::NUM_OF_ANSWERED_QUESTIONS), answered);
    EXPECT_FALSE(Screen() == nullptr) << "the question is still on screen";
}

INSTANTIATE_TEST_SUITE_P(Ways, AskFriendClosed,
                         ::testing::Values(CloseCase{"CloseButton", false}, CloseCase{"BackKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskFriend, TheBackKeyDoesNothingWhileThePictureIsMade) {
    PressAskFriend();
    played.game.engine().input().BackKey();
    played.game.Frame();
    EXPECT_TRUE(Part().shown());
    EXPECT_FALSE(DialogsController::dialogsController->containerShown()) << "no quit dialog over it";
    // The swallowed key must not have broken the sequence, which still ends in the dialog.
    played.game.Advance(untilPicture + untilDialog);
    EXPECT_TRUE(DialogShown());
}

// ---- a picture that could not be written ----

TEST_F(AskFriend, APictureThatCouldNotBeWrittenIsNotSharedAndThePlayerIsTold) {
    // Without a file already in place, a share after the failed write would have nothing to send,
    // and the test could not catch one sending an old picture.
    ASSERT_TRUE(played.game.engine().dataFiles().WriteAtomically(pictureName, "an older picture"));
    // Installed after the older picture is written, so that write succeeds and the game's own is
    // refused.
    FailingDataFiles& files = FailingDataFiles::InstallIn(played.game.engine());
    files.failWrites.insert(pictureName);
    played.host.ClearCalls();

    PressAskFriend();
    played.game.Advance(untilPicture + untilDialog);
    // One refused write: the game tried, and did not try again.
    EXPECT_EQ(files.failedWrites, 1);
    EXPECT_TRUE(Shares().empty());
    EXPECT_FALSE(DialogShown()) << "no dialog that could only share an older picture";
    EXPECT_FALSE(Part().shown());
    EXPECT_EQ(played.host.CallsTo("ToastMessage").size(), 1u);
    // The question goes on as before the press.
    EXPECT_TRUE(Bar().object().activeSelf());
    // The failure path has to undo the same preparations as the good one: bar, shift and clock.
    EXPECT_EQ(Screen()->RectForMovingWhileTakingAskFriendScreen->rect().anchoredPosition.y, 0);
    EXPECT_FALSE(Header().timerPaused);
}

TEST_F(AskFriend, APictureGoneBeforeTheShareIsNotSharedAndThePlayerIsTold) {
    OpenDialog();
    // Taken away after the dialog has opened, so the file's presence has to be checked at the
    // press.
    ASSERT_TRUE(played.game.engine().dataFiles().Remove(pictureName));
    played.host.ClearCalls();
    Press(Dialog().defaultShareOptionBtn);
    EXPECT_TRUE(Shares().empty());
    EXPECT_EQ(played.host.CallsTo("ToastMessage").size(), 1u);
    // Stays open here, unlike after a failed write, where the dialog does not appear at all.
    EXPECT_TRUE(DialogShown());
}

}  // namespace

namespace {

// Every shown text under the card: filled in the language's words and on the card.
void ExpectTextsOnTheCard(const engine::SceneObject& object, const engine::Rect& card) {
    // Leaves out everything below an inactive object as well, since none of it is on screen.
    if (!object.activeSelf()) return;
    if (auto* text = object.GetComponent<engine::Text>()) {
        const engine::Rect r = object.WorldRect();
        EXPECT_FALSE(text->text.empty()) << object.name() << " has no text";
        // One unit of slack on each side for rounding: a card from 100 to 500 accepts text from 99
        // to 501.
        EXPECT_TRUE(r.x >= card.x - 1 && r.y >= card.y - 1 && r.x + r.width <= card.x + card.width + 1 &&
                    r.y + r.height <= card.y + card.height + 1)
            << object.name() << " leaves the card";
    }
    for (const auto& child : object.children()) ExpectTextsOnTheCard(*child, card);
}

struct ShotCase {
    const char* language;
    int width;
    int height;
};

PlayedGame::Options InLanguageOn(const ShotCase& c) {
    PlayedGame::Options options = OnScreen(c.width, c.height);
    // The language comes through the host's setting here, and it has to be in the options before
    // the game is built.
    options.hostLanguage = c.language;
    return options;
}

class AskFriendDialogShots : public AskFriend, public ::testing::WithParamInterface<ShotCase> {
protected:
    AskFriendDialogShots() : AskFriend(InLanguageOn(GetParam())) {}
};

// The dialog with all three app buttons, in scripts of every direction, on a phone and a tablet.
TEST_P(AskFriendDialogShots, TheCardAndItsTextsFitTheScreen) {
    // Three apps fill every app button, which makes the card's content the fullest it can be.
    Install({Id::FACEBOOK, Id::TWITTER, Id::INSTAGRAM});
    OpenDialog();
    engine::Engine& engine = played.game.engine();
    const engine::Rect screen = engine.canvasRect();
    const engine::Rect card = Dialog().DialogWrap->WorldRect();
    // Exact, without the slack given to texts: the card itself may not cross the canvas edge.
    EXPECT_TRUE(card.x >= screen.x && card.y >= screen.y && card.x + card.width <= screen.x + screen.width &&
                card.y + card.height <= screen.y + screen.height);
    ExpectTextsOnTheCard(*Dialog().DialogWrap, card);
    const engine::Rect last = Dialog().defaultShareOptionBtn->object().WorldRect();
    EXPECT_LE(last.y + last.height, card.y + card.height) << "the share sheet's button stays on the card";
    // Pictures are saved only when this variable names a folder, for looking at by eye; the checks
    // above run either way. A file is called, for example, ARABIC-1080x2340-ask-friend.png.
    if (const char* folder = std::getenv("TT_DIALOG_SHOTS")) {
        std::filesystem::create_directories(folder);
        const std::string name = std::string(folder) + "/" + GetParam().language + "-" +
                                 std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
        engine::Screenshot::SaveScreen(engine, name + "-ask-friend.png");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AskFriendDialogShots,
                         ::testing::Values(ShotCase{"ENGLISH", 1080, 2340}, ShotCase{"ARABIC", 1080, 2340},
                                           ShotCase{"THAI", 1536, 2048}, ShotCase{"JAPANESE", 1536, 2048},
                                           ShotCase{"ARABIC", 1536, 2048}),
                         [](const auto& info) {
                             // The width belongs in the name because ARABIC comes twice, and test
                             // names in a suite must differ: ARABIC_1080 and ARABIC_1536.
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
