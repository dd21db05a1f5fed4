/*
 * Plays one whole trip through asking a friend: main menu, first question, ask button, dialog,
 * share, close, right answer, fun fact. The scripted host stands in for the device, says which
 * apps are installed and records the share. Buttons are clicked by scene path, which PathOf builds
 * from the objects the controllers hold. Each step needs the one before it, so ASSERT guards the
 * pointers and states that later steps rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/Hint_Skip_AskFriendController.h"
#include "quiz/QuestionScreenController.h"
#include "shell/DialogsController.h"
#include "social/AskFriendDialog.h"
#include "social/AskFriendShareBtnController.h"
#include "social/FunFactScreenController.h"
#include "support/PlayedGame.h"

namespace {

// Walks up to the scene root but leaves the root's own name out, as an object without a parent
// ends the loop: root, Screens, MainMenu gives Screens/MainMenu.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* o = object.parent(); o && o->parent(); o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// A player with a messaging app asks a friend about the first question, sends it, comes back and
// answers it right; the game goes on to the fun fact as after any answer.
TEST(AskFriendScenario, AskSendComeBackAndAnswer) {
    PlayedGame played;
    // Answers true for one package only, so that app takes the first share button. Set before
    // Start, so it is in place for a query made during start-up.
    played.host.OnCall("CheckIfAppIsInstaled", [](ScriptedHost&, const engine::HostArgs& args) {
        return std::optional<engine::HostValue>(std::get<std::string>(args.at(0)) ==
                                                "org.telegram.messenger");
    });
    played.Start();
    played.ReachMainMenu();
    played.game.Click("Screens/MainMenu/Buttons/PlayBtn");
    played.game.Advance(1);
    QuestionScreenController* screen = QuestionScreenController::FindActiveQuestionScreenController();
    ASSERT_NE(screen, nullptr);
    const QuestionModel* question = QuestionsController::currentQuestion;

    auto* bar = screen->object().GetComponentInChildren<Hint_Skip_AskFriendController>();
    ASSERT_NE(bar, nullptr);
    played.game.Click(PathOf(bar->askFriendBtn->object()));
    // The picture is made before the dialog opens, so this waits for a state, for at most 5
    // seconds.
    ASSERT_TRUE(played.RunUntil(
        [] { return DialogsController::dialogsController->IsShown(DialogMode::AskFriendDialog); }, 5));
    played.game.Advance(0.5);

    AskFriendDialog& dialog = *AskFriendDialog::askFriendDialog;
    ASSERT_TRUE(dialog.shareOption1Btn->object().activeInHierarchy());
    played.game.Click(PathOf(dialog.shareOption1Btn->object()));
    const auto shares = played.host.CallsTo("ShareImageForAskFriend");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(std::get<std::string>(shares[0].args.at(1)), "org.telegram.messenger");
    EXPECT_FALSE(std::get<std::string>(shares[0].args.at(2)).empty()) << "the share text goes with it";

    played.game.Click(PathOf(dialog.closeAskFriendPartBtn->object()));
    // The same screen object as before the press, so asking has not replaced the question.
    ASSERT_EQ(QuestionScreenController::FindActiveQuestionScreenController(), screen);

    // A typed question has no button tagged True to press, so the rest does not apply.
    if (question->question_Type == QuestionType::QA_JSON) GTEST_SKIP() << "the first question is typed";
    std::vector<engine::Button*> buttons;
    screen->object().GetComponentsInChildren(buttons);
    // Wants a button that can be pressed as well as the right tag, since the search covers the
    // whole screen.
    auto right = std::find_if(buttons.begin(), buttons.end(), [](engine::Button* b) {
        return b->tag == "True" && b->interactable() && b->object().activeInHierarchy();
    });
    ASSERT_NE(right, buttons.end());
    played.game.Click(PathOf((*right)->object()));
    EXPECT_EQ(question->Question_State(), QuestionState::QuestionAnswerd);
    EXPECT_TRUE(
        played.RunUntil([] { return FunFactScreenController::funFactScreenController->shown(); }, 10));
}

}  // namespace
