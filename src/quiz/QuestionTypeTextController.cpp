/*
 * Builds the typed-answer screen from the current question's answer. The set-up order is fixed:
 * InitializeComponents clears the old grid and takes the answer, SetUpUserKeyboard makes the keys
 * from its letters plus random ones, and SetUpUserInput lays the answer out in rows of slots.
 * Keyboard and grid each compute a layout from the same answer and language, so they agree on the
 * letters. An answer that cannot be laid out gives the question up instead.
 */
#include "quiz/QuestionTypeTextController.h"

#include <spdlog/spdlog.h>

#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/Language.h"
#include "questions/QuestionTypeTextModel.h"
#include "questions/QuestionsController.h"
#include "quiz/KeyboardController.h"
#include "quiz/KeyboardInputElementController.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"

QuestionTypeTextController* QuestionTypeTextController::questionTypeTextController = nullptr;
bool QuestionTypeTextController::showCorrectCharTest = false;

namespace {
// The variable exists so that AddReset is called during static initialisation; the reset puts the
// test switch back to false.
const bool resetRegistered =
    engine::ProcessState::AddReset([] { QuestionTypeTextController::showCorrectCharTest = false; });
}  // namespace

namespace {

const char* FitName(TypeTextGridLayout::Fit fit) {
    // Without a default case, a compiler that checks enum switches can point out a Fit that has no
    // text here. The return at the end covers a value outside the enum.
    switch (fit) {
        case TypeTextGridLayout::Fit::Fits:
            return "fits";
        case TypeTextGridLayout::Fit::NoLetters:
            return "has no letter to type";
        case TypeTextGridLayout::Fit::TooManyLetters:
            return "has more letters than keys";
        case TypeTextGridLayout::Fit::TooManyRows:
            return "needs more than three rows";
    }
    return "";
}

}  // namespace

void QuestionTypeTextController::Awake() {
    questionTypeTextController = this;
}

void QuestionTypeTextController::OnDestroy() {
    if (questionTypeTextController == this) questionTypeTextController = nullptr;
}

void QuestionTypeTextController::setUserInput() {
    firstHint = true;
    InitializeComponents();
    SetUpUserKeyboard();
    SetUpUserInput();
}

void QuestionTypeTextController::ApplyHint() {
    // The grid learns whether this is the question's first hint: true once, then false until the
    // next set-up.
    if (userInputController) userInputController->SetCharacterForHint(firstHint);
    firstHint = false;
}

void QuestionTypeTextController::InitializeComponents() {
    if (userInputController)
        for (const auto& row : userInputController->rows())
            for (UserInputItemController* slot : row) {
                // Resets every slot, not just those of the last answer. SetUpUserInput touches
                // only the cells its layout lists, so a slot outside them is cleared nowhere else.
                slot->object().SetActive(false);
                slot->setCorrectCharacter("");
                if (slot->correctCharacter) slot->correctCharacter->object().SetActive(false);
            }
    keyBoardCharArray.clear();
    wordArray.clear();
    wordArrayForPrinting.clear();
    auto* question = dynamic_cast<QuestionTypeTextModel*>(QuestionsController::currentQuestion);
    // A question of another type, or none, gives an empty answer, and the set-up that follows
    // still runs on it.
    currentQuestionAnswer = question ? question->answer : std::string{};
}

void QuestionTypeTextController::SetUpUserKeyboard() {
    const TypeTextGridLayout layout(currentQuestionAnswer, Language::SELECTED_LANGUAGE());
    keyBoardCharArray = layout.keyBoardCharArray();
    // Copied before the filling and the shuffle: push_back may move the strings, and a shuffled
    // front may be a random letter.
    const std::string answerLetter = keyBoardCharArray.empty() ? std::string{} : keyBoardCharArray.front();
    // An answer with 5 letters gets maxNumberOfCharsInKeyboard minus 5 random ones; a list already
    // at the limit gets none.
    while (static_cast<int>(keyBoardCharArray.size()) < maxNumberOfCharsInKeyboard)
        keyBoardCharArray.push_back(Language::returnRandomCharFromAppropriateLanguage(answerLetter));
    Language::randomizeArrayList(keyBoardCharArray);
    if (!keyboardController) return;
    const auto& keys = keyboardController->keyboardInputElement;
    // Bounded by both lists: a spare key keeps what it had, and a spare character gets no key.
    for (size_t i = 0; i < keys.size() && i < keyBoardCharArray.size(); ++i) {
        keys[i]->AsignCharacterToElement(keyBoardCharArray[i]);
        keys[i]->enableInput(true);
    }
}

void QuestionTypeTextController::SetUpUserInput() {
    const TypeTextGridLayout layout(currentQuestionAnswer, Language::SELECTED_LANGUAGE());
    // Checked before a slot is touched, so the grid stays hidden as InitializeComponents left it.
    // The keyboard has been filled by then.
    if (!layout.Fits()) {
        GiveUpQuestion(layout.fit());
        return;
    }
    wordArrayForPrinting = layout.wordArrayForPrinting();
    for (const WordForPrinting& word : wordArrayForPrinting) wordArray.push_back(word.word);
    if (!userInputController) return;

    userInputController->SetRightToLeft(layout.rightToLeft());
    const auto& rows = userInputController->rows();
    for (const TypeTextGridLayout::Slot& cell : layout.slots()) {
        // The row is indexed unchecked, so rows() must hold every row of a layout that fits. The
        // column is checked below, and a cell beyond its row is logged and dropped.
        const auto& row = rows[static_cast<size_t>(cell.row())];
        if (cell.column() >= static_cast<int>(row.size())) {
            spdlog::error("the grid's row {} has no slot {}", cell.row(), cell.column());
            continue;
        }
        UserInputItemController& slot = *row[static_cast<size_t>(cell.column())];
        slot.object().SetActive(cell.shown);
        slot.showContinueSign(false);
        slot.showDash(false);
        slot.setUserCharacter("");
        slot.positionOfCharacterFromKeyBoard.reset();
        slot.SetControllerType(cell.type);
        slot.SetJoining(cell.joined, cell.letterBefore, cell.letterAfter);
        // Only InputCharacter slots wait for the player. Spaces and special characters are filled
        // in now, after the clearing above, which would otherwise wipe them.
        switch (cell.type) {
            case InputControllerType::EmptySpace:
                slot.setUserCharacter(" ");
                break;
            case InputControllerType::SpecialCharacter:
                slot.setUserCharacter(cell.character);
                break;
            case InputControllerType::ContinueSign:
                break;
            case InputControllerType::InputCharacter:
                slot.setCorrectCharacter(cell.correctCharacter);
                break;
        }
        slot.ShowCorrectCharacterCharInUserInput(showCorrectCharTest);
        if (showCorrectCharTest) slot.showDash(false);
    }

    const auto objects = userInputController->rowObjects();
    // Runs after all slots are set, because a row object is shown only if at least one of its
    // slots is. rowObjects() must be as long as rows(), since both share the index.
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!objects[r]) continue;
        bool used = false;
        for (const UserInputItemController* slot : rows[r]) used = used || slot->shown();
        objects[r]->SetActive(used);
    }
}

void QuestionTypeTextController::GiveUpQuestion(TypeTextGridLayout::Fit fit) {
    // The ID needs its null check: the answer may be empty just because there is no current
    // question.
    spdlog::warn(
        "typed answer of {} {}: the question is given up",
        QuestionsController::currentQuestion ? QuestionsController::currentQuestion->question_ID : "",
        FitName(fit));
    // Given up after this screen's set-up has returned, so the next question does not start
    // inside it.
    Invoke("QuestionUnreaperableError", 0, [] { QuestionsController::QuestionUnreaperableError(); });
}
