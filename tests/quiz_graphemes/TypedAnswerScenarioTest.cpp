#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "platform/render/Screenshot.h"
#include "platform/store/Store.h"
#include "questions/LetterScript.h"
#include "questions/QuestionModel.h"
#include "questions/QuestionsController.h"
#include "quiz/KeyboardController.h"
#include "quiz/KeyboardInputElementController.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"
#include "shell/MainMenueScreenController.h"
#include "support/PlayedGame.h"

namespace {

using Letters = std::vector<std::string>;

struct TypedCase {
    const char* language;
    int width, height;
    Letters answer;  // the first scheduled question's answer, letter by letter
    Letters cells;   // what the first row's cells show once it is typed, in slot order
    bool rightToLeft;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.language << " " << c.width << "x" << c.height;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Taps the middle of an object, as a finger would, and steps a frame.
void Tap(PlayedGame& played, const engine::SceneObject& object) {
    const engine::Rect r = object.WorldRect();
    played.game.engine().input().Tap({r.x + r.width / 2, r.y + r.height / 2});
    played.game.Frame();
}

KeyboardInputElementController* KeyShowing(const std::string& letter) {
    for (KeyboardInputElementController* key : KeyboardController::keyboardController->keyboardInputElement)
        if (key->clickable() && key->letter() == letter) return key;
    return nullptr;
}

std::vector<UserInputItemController*> FirstRowInUse() {
    std::vector<UserInputItemController*> slots;
    for (UserInputItemController* slot : UserInputController::userInputController->rows()[0])
        if (slot->shown()) slots.push_back(slot);
    return slots;
}

void SaveShot(PlayedGame& played, const TypedCase& c, const std::string& moment) {
    const char* folder = std::getenv("TT_GRAPHEME_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    engine::Screenshot::SaveScreen(
        played.game.engine(), std::string(folder) + "/" + c.language + "-" + std::to_string(c.width) + "x" +
                                  std::to_string(c.height) + "-" + moment + ".png");
}

class TypedAnswer : public ::testing::TestWithParam<TypedCase> {};

// From the main menu to a typed question of the question file, its answer spelled on the keys
// letter by letter, one key a letter whatever its marks, and won.
TEST_P(TypedAnswer, IsSpelledOneKeyALetterAndWins) {
    const TypedCase& c = GetParam();
    engine::ProcessState::ResetAll();
    PlayedGame played(
        {.hostLanguage = c.language, .harness = {.screenWidth = c.width, .screenHeight = c.height}});
    played.game.engine().store().SetInt(PlayerPrefsKeys::LIVES_NUMBER_KEY, 100);
    const std::string file = std::string(c.language) + "_questions.json";
    played.server.Route("/Json_files/" + file,
                        {.body = ReadFile(std::filesystem::path(TT_TEST_FIXTURES) / "graphemes" / file),
                         .contentType = "application/json"});
    played.Start();
    played.ReachMainMenu();
    Tap(played, MainMenueScreenController::mainMenueScreenController->PlayBtn->object());
    ASSERT_TRUE(played.RunUntil([] {
        auto* screen = QuestionTypeTextController::questionTypeTextController;
        return screen && screen->shown() && screen->questionScreenAnimWrapper->rect().anchoredPosition.y == 0;
    })) << "the typed question never showed";
    played.game.Advance(0.5);
    const QuestionModel* question = QuestionsController::currentQuestion;
    ASSERT_EQ(question->question_Type, QuestionType::QA_JSON);

    // Every letter of the answer is on a key of its own.
    Letters keys;
    for (const KeyboardInputElementController* key :
         KeyboardController::keyboardController->keyboardInputElement)
        keys.push_back(key->letter());
    ASSERT_EQ(keys.size(), 20u);
    for (const std::string& letter : c.answer) {
        auto found = std::find(keys.begin(), keys.end(), letter);
        ASSERT_NE(found, keys.end()) << "no key for " << letter;
        keys.erase(found);
    }

    // One cell a letter; right to left, the first letter takes the rightmost cell.
    std::vector<UserInputItemController*> slots = FirstRowInUse();
    ASSERT_EQ(slots.size(), c.answer.size());
    const float first = slots.front()->object().WorldRect().x, last = slots.back()->object().WorldRect().x;
    EXPECT_EQ(first > last, c.rightToLeft);
    EXPECT_TRUE(QuestionsController::currentQuestion->Question_State() == QuestionState::QuestionUnanswered);

    // The other keys are letters of the answer's own script, so none stands out.
    for (const std::string& filler : keys)
        EXPECT_EQ(LetterScript::Of(filler), LetterScript::Of(c.answer[0])) << filler;

    // A hardware key types a whole letter only: a consonant without its mark presses no key
    // (unless a filler key shows that consonant alone).
    played.game.engine().input().Key(c.answer[0]);
    played.game.Frame();
    EXPECT_EQ(slots[0]->typedCharacter(), c.answer[0]);
    if (c.answer[1].size() > 3 && !KeyShowing(c.answer[1].substr(0, 3))) {
        played.game.engine().input().Key(c.answer[1].substr(0, 3));
        played.game.Frame();
        EXPECT_EQ(slots[1]->typedCharacter(), "") << "a part of a letter presses no key";
    }

    for (size_t i = 1; i < c.answer.size(); ++i) {
        if (i == c.answer.size() / 2) SaveShot(played, c, "half-typed");
        KeyboardInputElementController* key = KeyShowing(c.answer[i]);
        ASSERT_NE(key, nullptr) << "no key left for " << c.answer[i];
        Tap(played, key->object());
        EXPECT_EQ(slots[i]->typedCharacter(), c.answer[i]);
    }
    Letters shown;
    for (const UserInputItemController* slot : slots) shown.push_back(slot->userCharacter->text);
    EXPECT_EQ(shown, c.cells);
    EXPECT_TRUE(question->Question_State() == QuestionState::QuestionAnswerd) << "the typed answer wins";
    played.game.Advance(0.3);
    SaveShot(played, c, "typed");
}

const Letters kBangkok{"ก", "รุ", "ง", "เ", "ท", "พ"};
const Letters kCairo{"ا", "ل", "ق", "ا", "ه", "ر", "ة"};
// Cairo's letters joined as the question's text shows them: isolated alef, initial lam, medial qaf,
// final alef, initial heh, final reh, isolated teh marbuta; each letter has a joiner on the sides
// where it joins its neighbours, and the shaper draws that form.
const Letters kCairoShown{
    "\u0627", "\u0644\u200d", "\u200d\u0642\u200d", "\u200d\u0627", "\u0647\u200d", "\u200d\u0631", "\u0629"};

INSTANTIATE_TEST_SUITE_P(Languages, TypedAnswer,
                         ::testing::Values(TypedCase{"THAI", 1080, 1920, kBangkok, kBangkok, false},
                                           TypedCase{"THAI", 1536, 2048, kBangkok, kBangkok, false},
                                           TypedCase{"ARABIC", 1080, 1920, kCairo, kCairoShown, true},
                                           TypedCase{"ARABIC", 1536, 2048, kCairo, kCairoShown, true}));

}  // namespace
