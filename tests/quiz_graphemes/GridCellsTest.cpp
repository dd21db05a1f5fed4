#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Text.h"
#include "quiz/LetterRowLayout.h"
#include "quiz/UserInputController.h"
#include "quiz/UserInputItemController.h"
#include "support/GameHarness.h"
#include "support/TestBank.h"

namespace {

// A grid of three rows of four cells, each row laid out by its LetterRowLayout.
class GridCells : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuizState();
        game.engine().scenes().SetBuildScene(0, "Main", [this](engine::SceneObject& root) {
            engine::SceneObject& gridObject = root.AddChild("Grid");
            grid = &gridObject.AddComponent<UserInputController>();
            engine::SceneObject** rows[] = {&grid->firstRow, &grid->secondRow, &grid->thirdRow};
            for (int r = 0; r < 3; ++r) {
                engine::SceneObject& row = gridObject.AddChild("Row" + std::to_string(r));
                row.AddComponent<LetterRowLayout>().spacing = 10;
                for (int i = 0; i < 4; ++i) {
                    engine::SceneObject& cell = row.AddChild("Slot" + std::to_string(i));
                    cell.rect().sizeDelta = {100, 100};
                    auto& slot = cell.AddComponent<UserInputItemController>();
                    slot.userCharacter = &cell.AddChild("Typed").AddComponent<engine::Text>();
                    slot.correctCharacter = &cell.AddChild("Correct").AddComponent<engine::Text>();
                    slot.correctCharacter->object().SetActive(false);  // shown once revealed
                }
                *rows[r] = &row;
            }
        });
        game.engine().scenes().LoadScene(0);
        game.Frame();
        ASSERT_EQ(UserInputController::userInputController, grid);
    }
    void TearDown() override { ResetQuizState(); }

    // The left edge of each shown cell of the first row, in slot order.
    std::vector<float> LeftEdges() {
        game.Frame();
        std::vector<float> edges;
        for (const UserInputItemController* slot : grid->rows()[0]) {
            if (!slot->shown()) continue;
            const engine::Rect row = slot->object().parent()->WorldRect();
            edges.push_back(slot->object().WorldRect().x - (row.x + row.width / 2));
        }
        return edges;
    }
    UserInputItemController& Slot(int index) { return *grid->rows()[0][static_cast<size_t>(index)]; }

    GameHarness game;
    UserInputController* grid = nullptr;
};

// The row stays centred; right to left, the first slot takes its right end and a narrow cell
// keeps its place in the order.
TEST_F(GridCells, RowsFillFromTheRightForRightToLeftAnswers) {
    Slot(3).object().SetActive(false);
    Slot(1).object().rect().sizeDelta.x = 50;
    EXPECT_EQ(LeftEdges(), (std::vector<float>{-135, -25, 35}));
    grid->SetRightToLeft(true);
    EXPECT_EQ(LeftEdges(), (std::vector<float>{35, -25, -135}));
    for (engine::SceneObject* row : grid->rowObjects()) EXPECT_TRUE(row->LaysOutRightToLeft());
    grid->SetRightToLeft(false);
    EXPECT_EQ(LeftEdges(), (std::vector<float>{-135, -25, 35}));
}

// A joined cell shows its letter's form in the word; typing, judging and giving back use the plain letter.
TEST_F(GridCells, JoinedCellsShowTheFormAndCompareThePlainLetter) {
    UserInputItemController& slot = Slot(1);
    slot.SetControllerType(InputControllerType::InputCharacter);
    slot.SetJoining(true, "\u0644", "\u0627");  // qaf between lam and alef
    slot.setCorrectCharacter("\u0642");
    EXPECT_EQ(slot.rightCharacter(), "\u0642");
    EXPECT_EQ(slot.correctCharacter->text, "\u200d\u0642\u200d") << "medial qaf";

    slot.setUserCharacter("\u0641");  // a wrong letter, feh, in the same place
    EXPECT_EQ(slot.typedCharacter(), "\u0641");
    EXPECT_EQ(slot.userCharacter->text, "\u200d\u0641\u200d") << "medial feh";
    EXPECT_FALSE(slot.isCharacterCorrect());
    slot.setUserCharacter("\u0642");
    EXPECT_TRUE(slot.isCharacterCorrect());
    EXPECT_EQ(slot.userCharacter->text, "\u200d\u0642\u200d");

    slot.RemoveUserInputElement();
    EXPECT_TRUE(slot.availableForInput());
    EXPECT_EQ(slot.userCharacter->text, "");

    // The next question's layout takes the joining away again.
    slot.SetJoining(false, "\u0644", "\u0627");
    EXPECT_EQ(slot.correctCharacter->text, "\u0642");
    slot.setUserCharacter("\u0642");
    EXPECT_EQ(slot.userCharacter->text, "\u0642");
}

TEST_F(GridCells, OnlyLetterCellsAreJoined) {
    UserInputItemController& space = Slot(0);
    space.SetControllerType(InputControllerType::EmptySpace);
    space.SetJoining(true, "\u0628", "\u0628");
    space.setUserCharacter(" ");
    EXPECT_EQ(space.userCharacter->text, " ");

    UserInputItemController& hyphen = Slot(2);
    hyphen.SetControllerType(InputControllerType::SpecialCharacter);
    hyphen.SetJoining(true, "", "");
    hyphen.setUserCharacter("-");
    EXPECT_EQ(hyphen.userCharacter->text, "-");
}

}  // namespace
