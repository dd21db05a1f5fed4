/*
 * Builds the screen where the answer is typed: three rows of letter slots with an on-screen
 * keyboard below, both inside the holder from BuildScreenFrame. Rows are made at their full number
 * of cells, and cells start at x 0, leaving their spread along the row to LetterRowLayout. The
 * grid's controller receives its three rows, while the keyboard's receives both its rows and a
 * flat list of keys. A wrong move of the layout constants shows at once, since the keyboard's
 * place is worked out from the grid's size.
 */
#include <string>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "questions/TypeTextGridLayout.h"
#include "quiz/KeyboardController.h"
#include "quiz/KeyboardInputElementController.h"
#include "quiz/LetterRowLayout.h"
#include "quiz/QuestionTypeTextController.h"
#include "quiz/ResetShakeStateScript.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"
#include "scenes/QuestionAreaParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Theme.h"

using QuestionAreaParts::CentredAt;
using QuestionAreaParts::TopLeft;

namespace {

constexpr int slotsPerRow = TypeTextGridLayout::columns;
constexpr int charWidth = 100;  // fits ten cells across the canvas
constexpr int apostropheWidth = 50;
constexpr float slotHeight = 104;
// Ten cells of 100 with nine gaps of 4 take 1036 of the 1080 a row has; ten keys of 96 with gaps
// of 8 take 1032.
constexpr float slotGap = 4;
constexpr float rowGap = 12;
constexpr float gridTop = 10;
constexpr float keyWidth = 96;
constexpr float keyHeight = 120;
constexpr float keyGap = 8;
// Comes to 10 + 312 + 24 + 40 = 386: the grid ends at 346 and 40 stay free below it.
constexpr float keyboardTop = gridTop + 3 * slotHeight + 2 * rowGap + 40;
// Whole-number division, so the maximum should be a multiple of the columns: 25 characters over 10
// columns would give 2 rows and room for 20 keys.
constexpr int keyRows = TypeTextGridLayout::maxNumberOfCharsInKeyboard / slotsPerRow;

// "shake" jolts the grid sideways once; the state's watcher sets it back to 0.
std::shared_ptr<const engine::AnimatorController> ShakeAnimation() {
    using engine::AnimationTrack;
    using Condition = engine::AnimatorController::Condition;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("shake", engine::AnimatorController::ParameterType::Int);
    controller->AddState("Idle", 0.1f, true);
    // The swings shrink from 36 to 24 to 10 and end on 0, so the grid stops exactly where it
    // started.
    controller->AddState("Shake", 0.45f)
        .Track(AnimationTrack::ForPosition("", {{0, {0, 0}},
                                                {0.07f, {-36, 0}},
                                                {0.15f, {36, 0}},
                                                {0.23f, {-24, 0}},
                                                {0.31f, {24, 0}},
                                                {0.38f, {-10, 0}},
                                                {0.45f, {0, 0}}}))
        .Behaviour<ResetShakeStateScript>();
    controller->AddTransition("Idle", "Shake", {Condition::IntEquals("shake", 1)});
    // Leaving needs the value 0, which ResetShakeStateScript provides. If it stayed at 1, the
    // state would not return to Idle and could not be entered from there again.
    controller->AddTransition("Shake", "Idle", {Condition::IntEquals("shake", 0)});
    return controller;
}

UserInputItemController& BuildSlot(engine::SceneObject& row, int index) {
    engine::Button& cell =
        SceneKit::PlainButton(row, "Slot" + std::to_string(index), TopLeft(0, 0, charWidth, slotHeight),
                              Theme::card.WithAlpha(0), 0);
    // A disabled slot keeps its clear background instead of turning a visible colour.
    cell.colors.disabledColor = cell.colors.normalColor;
    auto& slot = cell.object().AddComponent<UserInputItemController>();
    slot.standardCharWidth = charWidth;
    slot.otherCharWidth = apostropheWidth;

    // The dash spans 12% to 88% of the cell, so it follows the cell's width: 76 in a cell of 100,
    // 38 in one of 50. It is 10 high and ends 6 above the bottom edge.
    engine::RectTransform dashRect;
    dashRect.anchorMin = {0.12f, 1};
    dashRect.anchorMax = {0.88f, 1};
    dashRect.pivot = {0.5f, 1};
    dashRect.sizeDelta = {0, 10};
    dashRect.anchoredPosition = {0, -6};
    engine::Image& dash = SceneKit::Panel(cell.object(), "Dash", dashRect, Theme::textLight, 5);
    dash.raycastTarget = false;
    engine::Text& typed = SceneKit::Label(cell.object(), "UserCharacter", engine::RectTransform::Fill(), "",
                                          Theme::textHeading, Theme::textLight);
    typed.bold = true;
    // Lies exactly over the typed character and starts hidden, so the controller can show the
    // right letter in the same spot.
    engine::Text& correct = SceneKit::Label(cell.object(), "CorrectCharacter", engine::RectTransform::Fill(),
                                            "", Theme::textHeading, Theme::timerFill);
    correct.bold = true;
    correct.object().SetActive(false);
    engine::Text& continueSign = SceneKit::Label(cell.object(), "ContinueSign", engine::RectTransform::Fill(),
                                                 "-", Theme::textHeading, Theme::textLight.WithAlpha(0.7f));
    continueSign.object().SetActive(false);

    slot.slotButton = &cell;
    slot.userCharacter = &typed;
    slot.correctCharacter = &correct;
    slot.dash = &dash.object();
    slot.continueSign = &continueSign.object();
    return slot;
}

UserInputController& BuildGrid(engine::SceneObject& answers) {
    engine::SceneObject& area =
        SceneKit::Child(answers, "Grid", CentredAt(gridTop, 1080, 3 * slotHeight + 2 * rowGap));
    // The shake moves this object about its place.
    engine::SceneObject& shaken = SceneKit::Child(area, "UserInput", engine::RectTransform::Fill());
    auto& grid = shaken.AddComponent<UserInputController>();
    grid.shakeAnimator = &shaken.AddComponent<engine::Animator>(ShakeAnimation());
    // Addresses of the controller's row fields, in the same order as the names below, so index r
    // picks a matching pair.
    engine::SceneObject** rows[] = {&grid.firstRow, &grid.secondRow, &grid.thirdRow};
    const char* names[] = {"FirstRow", "SecondRow", "ThirdRow"};
    for (int r = 0; r < 3; ++r) {
        // Rows start at 0, 116 and 232; the last ends at 336, the height given to the area.
        engine::SceneObject& row =
            SceneKit::Child(shaken, names[r], TopLeft(0, r * (slotHeight + rowGap), 1080, slotHeight));
        row.AddComponent<LetterRowLayout>().spacing = slotGap;
        for (int i = 0; i < slotsPerRow; ++i) BuildSlot(row, i);
        *rows[r] = &row;
    }
    return grid;
}

KeyboardController& BuildKeyboard(engine::SceneObject& answers) {
    // The height leaves out a gap after the last row: two rows take 2 * 120 + 8 = 248.
    engine::SceneObject& object = SceneKit::Child(
        answers, "Keyboard", CentredAt(keyboardTop, 1080, keyRows * keyHeight + (keyRows - 1) * keyGap));
    auto& keyboard = object.AddComponent<KeyboardController>();
    for (int r = 0; r < keyRows; ++r) {
        engine::SceneObject& row = SceneKit::Child(object, "Row" + std::to_string(r + 1),
                                                   TopLeft(0, r * (keyHeight + keyGap), 1080, keyHeight));
        row.AddComponent<LetterRowLayout>().spacing = keyGap;
        keyboard.keyboardRows.push_back(&row);
        for (int i = 0; i < slotsPerRow; ++i) {
            // Key names start again at "Key1" in each row, so a name alone does not identify a key
            // on the whole keyboard.
            engine::Button& button = SceneKit::PlainButton(
                row, "Key" + std::to_string(i + 1), TopLeft(0, 0, keyWidth, keyHeight), Theme::card, 22);
            // A disabled key fades to 35% of the card colour but keeps its place in the row.
            button.colors.disabledColor = Theme::card.WithAlpha(0.35f);
            engine::Text& letter = SceneKit::Label(button.object(), "Letter", engine::RectTransform::Fill(),
                                                   "", Theme::textHeading, Theme::textDark);
            letter.bold = true;
            auto& key = button.object().AddComponent<KeyboardInputElementController>();
            key.keyboardInputChar = &letter;
            key.keyButton = &button;
            // Keys are stored row by row, so key i of row r has index r * slotsPerRow + i. With
            // ten columns, the third key of the second row is number 12.
            keyboard.keyboardInputElement.push_back(&key);
        }
    }
    return keyboard;
}

}  // namespace

QuestionTypeTextController& QuestionAreaParts::BuildQuestionTypeTextScreen(engine::SceneObject& parent) {
    engine::SceneObject& object = SceneKit::Child(parent, "QuestionTypeText", engine::RectTransform::Fill());
    auto& screen = object.AddComponent<QuestionTypeTextController>();
    // The frame has to exist before the grid and the keyboard, which both go into the holder it
    // returns.
    engine::SceneObject& answers = QuestionAreaParts::BuildScreenFrame(object, screen);
    screen.userInputController = &BuildGrid(answers);
    screen.keyboardController = &BuildKeyboard(answers);
    object.SetActive(false);
    return screen;
}
