/*
 * Plays type-the-answer questions through the real keyboard and grid: how answers are laid out,
 * which ones are given up, and what wrong letters, hints, hardware keys and backspace do. Tests
 * compare whole grid rows as strings and count the keys that show a letter, so a letter that gets
 * lost or doubled between key and slot is noticed. Unused keys carry random letters, so tests
 * either replace those or compare counts before and after. Many steps build on the grid left by
 * the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/CommunicationController.h"
#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/SceneObject.h"
#include "questions/QuestionsController.h"
#include "quiz/KeyboardController.h"
#include "quiz/KeyboardInputElementController.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"
#include "quiz_screens/QuizScreensScene.h"
#include "quiz_screens/TypeTextKeys.h"
#include "shell/DialogsController.h"

namespace {

using quiz_screens::GridAnswer;
using quiz_screens::GridAsSeen;
using quiz_screens::KeyLetters;
using quiz_screens::KeyPath;
using quiz_screens::QuizScreensScene;
using quiz_screens::SlotPath;
using quiz_screens::TypeWord;
using Rows = std::vector<std::string>;

// Shared by the plain tests and, through derived fixtures, by the parameterised ones.
class TypeText : public QuizScreensScene {
public:
    void SetUpAnswer(const std::string& answer, const std::string& language = "ENGLISH") {
        AddTypeTextQuestion("1", answer);
        // A second question of another type gives play somewhere to go, which the tests for
        // answers that are given up check.
        AddTrueFalseQuestion("2", true);
        Build({.language = language});
        StartQuestion();
        Advance(0.5);  // the answer input has risen into place
    }
    // Puts a letter that is in no answer of these tests on every key that is not needed, so a
    // test knows how many keys show each letter.
    void OnlyTheAnswersKeys(const std::string& answerLetters) {
        // Each key that matches strikes one letter off this list, so repeats are kept as often as
        // needed: for AAB two A keys and one B key stay, and a third A becomes Q.
        std::string needed = answerLetters;
        for (KeyboardInputElementController* key :
             KeyboardController::keyboardController->keyboardInputElement) {
            const auto at = needed.find(key->letter());
            // The size check matters because searching for an empty string succeeds at position 0
            // and would strike off a letter no key shows.
            if (key->letter().size() == 1 && at != std::string::npos)
                needed.erase(at, 1);
            else
                key->AsignCharacterToElement("Q");
        }
        // A letter left over means the keyboard lacks a key the answer needs.
        ASSERT_TRUE(needed.empty());
    }
    // A used key reads as an empty string, so only letters still on the keyboard are counted.
    int KeysShowing(const std::string& letter) const {
        const Rows letters = KeyLetters();
        return static_cast<int>(std::count(letters.begin(), letters.end(), letter));
    }
    void Hint() { Click("Canvas/QuestionScreens/QuestionTypeText/Input/HelpBar/HintBtn"); }
    int Shake() const { return UserInputController::userInputController->shakeAnimator->GetInteger("shake"); }
    QuestionState State() const { return QuestionsController::currentQuestion->Question_State(); }
};

// The rows are written as GridAnswer returns them, with spaces, apostrophes and dashes in place.
struct LayoutCase {
    const char* name;
    const char* answer;
    Rows rows;
};

class TypeTextLayout : public TypeText, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TypeTextLayout, LaysTheAnswerOutOnTheGridAndItsLettersOnTheKeys) {
    const LayoutCase& c = GetParam();
    SetUpAnswer(c.answer);
    EXPECT_EQ(GridAnswer(), c.rows);

    Rows keys = KeyLetters();
    ASSERT_EQ(keys.size(), 20u);
    for (const std::string& row : c.rows)
        for (char letter : row) {
            // These slots are filled by the layout itself and have no key.
            if (letter == ' ' || letter == '\'' || letter == '-') continue;
            auto found = std::find(keys.begin(), keys.end(), std::string(1, letter));
            ASSERT_NE(found, keys.end()) << "a key for " << letter;
            // Taking the key out makes repeated letters need keys of their own: the three E in
            // TIERRA DEL FUEGO must find three.
            keys.erase(found);
        }
    // What remains is filler; NEW YORK uses 7 of the 20 keys and leaves 13 to check.
    for (const std::string& extra : keys) {
        ASSERT_EQ(extra.size(), 1u);
        EXPECT_TRUE(extra[0] >= 'A' && extra[0] <= 'Z') << "random English letters in upper case: " << extra;
    }
    EXPECT_EQ(GridAsSeen().size(), c.rows.size()) << "unused rows are hidden";
}

// The longest rows here have ten positions. TIERRA DEL fills one exactly and its following space
// is dropped, BUENOS AIRES would need 12 and so breaks at the space, and CONSTANTINOPLE is cut
// after nine letters to leave room for the dash.
INSTANTIATE_TEST_SUITE_P(
    Answers, TypeTextLayout,
    ::testing::Values(LayoutCase{"TwoShortWords", "New York", {"NEW YORK"}},
                      LayoutCase{"WordMovesToTheNextRow", "Buenos Aires", {"BUENOS", "AIRES"}},
                      LayoutCase{
                          "WordEndsTheRowWithoutItsSpace", "Tierra del Fuego", {"TIERRA DEL", "FUEGO"}},
                      LayoutCase{"LongWordSplitWithADash", "Constantinople", {"CONSTANTI-", "NOPLE"}},
                      LayoutCase{"LongWordAfterAShortOne", "St Petersburg", {"ST PETERS-", "BURG"}},
                      LayoutCase{"ApostropheLaidOut", "O'Hare", {"O'HARE"}},
                      LayoutCase{"ThreeRows", "Bay of all Saints city", {"BAY OF ALL", "SAINTS", "CITY"}},
                      LayoutCase{"LowerCaseRaised", "ulm", {"ULM"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GivenUpCase {
    const char* name;
    const char* answer;
};

class TypeTextGivenUp : public TypeText, public ::testing::WithParamInterface<GivenUpCase> {};

// Nothing is clicked here: the question has to be left behind by itself soon after it starts.
TEST_P(TypeTextGivenUp, AnAnswerThatCannotBeTypedIsGivenUpAndPlayGoesOn) {
    SetUpAnswer(GetParam().answer);
    Advance(0.1);
    EXPECT_EQ(QuestionsController::currentQuestionIndex, 1) << "play moved past it";
    EXPECT_TRUE(Shown("Canvas/QuestionScreens/QuestionTrueFalse")) << "the next question shows";
    EXPECT_FALSE(Shown("Canvas/QuestionScreens/QuestionTypeText"));
}

// The first answer has 16 letters and 15 spaces, 31 positions in all. The second has only 22
// positions but 10 + 11 = 21 letters, one more than the 20 keys.
INSTANTIATE_TEST_SUITE_P(Answers, TypeTextGivenUp,
                         ::testing::Values(GivenUpCase{"PastThirtyPositions",
                                                       "a b c d e f g h i j k l m n o p"},
                                           GivenUpCase{"MoreLettersThanKeys", "Abcdefghij klmnopqrstu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypeText, AWrongFullAnswerShakesTheGridAndCostsNothingUntilItIsCorrected) {
    SetUpAnswer("Cat");
    // With every filler key turned into Q, a wrong letter is sure to be at hand for the third
    // slot.
    OnlyTheAnswersKeys("CAT");
    TypeWord(*this, "CA");
    TypeWord(*this, "Q");
    EXPECT_EQ(GridAsSeen(), Rows{"CAQ"});
    EXPECT_EQ(LastEffect(), "QA_WRONG_ANSWER");
    // The shake is read before time moves on, because the animation sets the value back to 0.
    EXPECT_EQ(Shake(), 1);
    EXPECT_EQ(Lives(), 10);
    EXPECT_EQ(State(), QuestionState::QuestionUnanswered);
    Advance(0.6);
    EXPECT_EQ(Shake(), 0) << "the shake state sets its parameter back when it has played";

    const Rows letters = KeyLetters();
    const auto unused =
        std::find_if(letters.begin(), letters.end(), [](const std::string& l) { return !l.empty(); });
    // Any key that still has a letter will do, since all three slots are full; used keys are empty
    // and are passed over by the search.
    Click(KeyPath(static_cast<int>(unused - letters.begin())));
    EXPECT_EQ(LastEffect(), "LOCKED_BUTTON_CLICK") << "no free slot for a key";

    // Counted while one Q sits in the grid, so giving it back must raise the number by exactly
    // one.
    const int qKeys = KeysShowing("Q");
    Click(SlotPath(0, 2));
    EXPECT_EQ(LastEffect(), "QA_CHAR_TYPE");
    EXPECT_EQ(GridAsSeen(), Rows{"CA_"});
    EXPECT_EQ(KeysShowing("Q"), qKeys + 1) << "the letter went back to its key";
    Click(SlotPath(0, 2));
    EXPECT_EQ(LastEffect(), "LOCKED_BUTTON_CLICK") << "a free slot has nothing to give back";

    // Only the third slot is free, so the T lands there and completes CAT.
    TypeWord(*this, "T");
    EXPECT_EQ(State(), QuestionState::QuestionAnswerd);
}

TEST_F(TypeText, TheFirstHintRevealsTheFirstLetterAndLaterOnesARandomOne) {
    // Two hints on each of five questions use 10, so the supply of 20 cannot run out.
    SetHints(20);
    // The same answer five times makes the second hints comparable from one question to the next.
    for (const char* key : {"1", "2", "3", "4", "5"}) AddTypeTextQuestion(key, "Paris");
    Build();
    std::vector<std::string> afterTwoHints;
    for (int question = 0; question < 5; ++question) {
        StartQuestion();
        Advance(0.5);
        // Filler keys are left as they are here and may show a P too, so the check is on the
        // difference and not on a fixed number.
        const int pKeys = KeysShowing("P");
        Hint();
        EXPECT_EQ(GridAsSeen(), Rows{"[P]____"});
        EXPECT_EQ(KeysShowing("P"), pKeys - 1) << "the revealed letter is taken off the keyboard";
        Hint();
        afterTwoHints.push_back(GridAsSeen()[0]);
        const std::string& grid = afterTwoHints.back();
        EXPECT_EQ(std::count(grid.begin(), grid.end(), '['), 2) << grid;
        EXPECT_EQ(grid.rfind("[P]", 0), 0u) << grid;
        Click("Canvas/QuestionScreens/QuestionTypeText/Input/HelpBar/SkipBtn");
    }
    // Sorting puts equal grids side by side, as unique needs; what is left is the set of different
    // outcomes.
    std::sort(afterTwoHints.begin(), afterTwoHints.end());
    afterTwoHints.erase(std::unique(afterTwoHints.begin(), afterTwoHints.end()), afterTwoHints.end());
    EXPECT_GT(afterTwoHints.size(), 1u) << "the second hint is not always the same letter";
}

TEST_F(TypeText, AHintOnAWrongLetterGivesTheLetterBackToItsKey) {
    SetUpAnswer("Rome");
    OnlyTheAnswersKeys("ROME");
    TypeWord(*this, "Q");
    const int qKeys = KeysShowing("Q");
    Hint();
    EXPECT_EQ(GridAsSeen(), Rows{"[R]___"});
    EXPECT_EQ(KeysShowing("Q"), qKeys + 1);
    EXPECT_EQ(KeysShowing("R"), 0);
    // The first slot is already revealed, so these three letters fill the rest. The Q given back
    // by the hint does not get in the way.
    TypeWord(*this, "OME");
    EXPECT_EQ(State(), QuestionState::QuestionAnswerd) << "a revealed letter counts as right";
}

// The answer is AAB and the grid holds ABA, so the second slot is the first wrong one. Its right
// letter is an A, but both A keys are used, one of them in the wrong third slot. The hint takes
// that A, which empties the third slot, and sends the B from the second slot back to its key.
TEST_F(TypeText, WhenTheHintedLettersOnlyKeyWasTypedWronglyThatSlotIsCleared) {
    SetUpAnswer("Aab");
    OnlyTheAnswersKeys("AAB");
    TypeWord(*this, "ABA");
    ASSERT_EQ(GridAsSeen(), Rows{"ABA"});
    Hint();
    EXPECT_EQ(GridAsSeen(), Rows{"A[A]_"}) << "the wrong A is cleared, not put back";
    EXPECT_EQ(KeysShowing("A"), 0);
    EXPECT_EQ(KeysShowing("B"), 1) << "the wrong B went back to its key";
    TypeWord(*this, "B");
    EXPECT_EQ(State(), QuestionState::QuestionAnswerd);
}

// Turkish raises i to the dotted capital U+0130 and not to I. The grid and the keys must both do
// so, or the answer could not be typed.
TEST_F(TypeText, KeysAndSlotsShareTheLanguagesUpperCase) {
    SetUpAnswer("izmir", "TURKISH");
    EXPECT_EQ(GridAnswer(), Rows{"\u0130ZM\u0130R"});
    EXPECT_GE(KeysShowing("\u0130"), 2);
    TypeWord(*this, "\u0130ZM\u0130R");
    EXPECT_EQ(State(), QuestionState::QuestionAnswerd);
}

TEST_F(TypeText, AHardwareKeyPressesTheOnScreenKeyOfItsLetter) {
    SetUpAnswer("izmir", "TURKISH");
    auto& input = game.engine().input();
    // Lower-case names are sent, and both wait for one frame, so keys pressed within the same
    // frame must be taken in order.
    input.Key("i");
    input.Key("z");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"\u0130Z___"}) << "typed as on the phone's keys, in Turkish upper case";
    EXPECT_EQ(LastEffect(), "QA_CHAR_TYPE");

    DialogsController::dialogsController->ActivateDialog(DialogsController::DialogMode::WatchVideoAdDialog);
    // A frame with the dialog open comes before the key, so the key is judged with the dialog
    // already in front.
    game.Frame();
    input.Key("m");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"\u0130Z___"}) << "a dialog over the keyboard takes the key";
    DialogsController::dialogsController->DeactivateAllDialogs();

    // Return must not disturb the typing: the three letters after it still complete the answer.
    input.Key("Return");
    input.Key("m");
    input.Key("i");
    input.Key("r");
    game.Frame();
    EXPECT_EQ(State(), QuestionState::QuestionAnswerd);
}

TEST_F(TypeText, BackspaceTakesBackTheLastLetterTypedAsAClickOnItsSlotDoes) {
    SetUpAnswer("Oslo Fjord");
    auto& input = game.engine().input();
    // The whole list is kept in key order, so the later comparison also proves that letters return
    // to the very keys they came from.
    const Rows keysBefore = KeyLetters();
    input.Key("Backspace");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"____ _____"}) << "nothing typed, nothing taken back";

    for (const char* letter : {"o", "s", "l", "o", "f"}) input.Key(letter);
    game.Frame();
    ASSERT_EQ(GridAsSeen(), Rows{"OSLO F____"});
    input.Key("Backspace");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"OSLO _____"}) << "the space is passed over";
    EXPECT_EQ(LastEffect(), "QA_CHAR_TYPE");
    // Three in one frame must each take a letter: O, L and S go, and the first O stays.
    input.Key("Backspace");
    input.Key("Backspace");
    input.Key("Backspace");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"O___ _____"});
    input.Key("Backspace");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"____ _____"});
    EXPECT_EQ(KeyLetters(), keysBefore) << "every letter went back to its own key";

    // The hint turns the first slot into one that cannot be taken back, and the next typed letter
    // goes to the slot after it.
    Hint();
    input.Key("s");
    game.Frame();
    ASSERT_EQ(GridAsSeen(), Rows{"[O]S__ _____"});
    input.Key("Backspace");
    // The second press finds only the revealed letter and must change nothing.
    input.Key("Backspace");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"[O]___ _____"}) << "a revealed letter stays";

    input.Key("s");
    game.Frame();
    DialogsController::dialogsController->ActivateDialog(DialogsController::DialogMode::WatchVideoAdDialog);
    game.Frame();
    input.Key("Backspace");
    game.Frame();
    EXPECT_EQ(GridAsSeen(), Rows{"[O]S__ _____"}) << "a dialog over the grid takes the key";
}

TEST_F(TypeText, CellsTakeTheWidthOfTheirKindNarrowerOnANarrowPhone) {
    // Both switches are static and are set before the scene is built, so they are in force when
    // the grid is laid out.
    CommunicationController::NarrowPhone = true;
    QuestionTypeTextController::showCorrectCharTest = true;
    SetUpAnswer("O'Neil");
    const auto& row = UserInputController::userInputController->rows()[0];
    // Slot 0 holds the O, a letter, and gets the narrow width; slot 1 holds the apostrophe, whose
    // width is a separate value.
    EXPECT_EQ(row[0]->object().rect().sizeDelta.x, UserInputItemController::narrowPhoneCharWidth);
    EXPECT_EQ(row[1]->object().rect().sizeDelta.x, row[1]->otherCharWidth) << "the apostrophe";
    EXPECT_EQ(GridAsSeen(), Rows{"[O]'[N][E][I][L]"}) << "the testing switch shows every right letter";
}

}  // namespace
