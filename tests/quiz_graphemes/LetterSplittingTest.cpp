#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/ArabicLetterForm.h"
#include "questions/Graphemes.h"
#include "questions/TypeTextGridLayout.h"
#include "support/GridText.h"

namespace {

using Fit = TypeTextGridLayout::Fit;
using Letters = std::vector<std::string>;

struct SplitCase {
    const char* name;
    const char* language;
    const char* answer;
    Letters keys;  // the letters that need a key, as the layout gives them
    Fit fit;
};

class Splitting : public ::testing::TestWithParam<SplitCase> {};

// Each letter is one key and one cell, whatever number of characters spells it.
TEST_P(Splitting, OneKeyAndOneCellPerLetter) {
    const SplitCase& c = GetParam();
    TypeTextGridLayout layout(c.answer, c.language);
    EXPECT_EQ(layout.keyBoardCharArray(), c.keys);
    EXPECT_EQ(layout.fit(), c.fit);
    Letters cells;
    for (const TypeTextGridLayout::Slot& slot : layout.slots())
        if (slot.type == InputControllerType::InputCharacter) cells.push_back(slot.character);
    EXPECT_EQ(cells, c.keys) << "a cell for each key, in answer order";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, Splitting, ::testing::Values(
    // Vowels below and above, and a tone mark, stay on their consonant; leading vowels stand alone.
    SplitCase{"ThaiVowelBelow", "THAI", "กรุงเทพ", {"ก", "รุ", "ง", "เ", "ท", "พ"}, Fit::Fits},
    SplitCase{"ThaiVowelAboveAndToneMark", "THAI", "เชียงใหม่", {"เ", "ชี", "ย", "ง", "ใ", "ห", "ม่"}, Fit::Fits},
    SplitCase{"ThaiShortenerAndVowelBelow", "THAI", "ภูเก็ต", {"ภู", "เ", "ก็", "ต"}, Fit::Fits},
    SplitCase{"ThaiToneMarkWithSaraAm", "THAI", "น้ำ", {"น้ำ"}, Fit::Fits},
    // 26 characters but 11 letters: it fits the 20 keys.
    SplitCase{"ThaiMarksDoNotCountAsLetters", "THAI", "ที่นี่ที่นั่นที่โน่นที่นี่",
              {"ที่", "นี่", "ที่", "นั่", "น", "ที่", "โ", "น่", "น", "ที่", "นี่"}, Fit::Fits},
    // An accent written apart from its letter is composed with it, as the keys spell it.
    SplitCase{"DecomposedAccent", "FRENCH", "CAFE\u0301", {"C", "A", "F", "\u00c9"}, Fit::Fits},
    SplitCase{"DecomposedAccentOnALetterWithNoComposedForm", "ENGLISH", "Q\u0301R", {"Q\u0301", "R"}, Fit::Fits},
    SplitCase{"Arabic", "ARABIC", "القاهرة", {"ا", "ل", "ق", "ا", "ه", "ر", "ة"}, Fit::Fits},
    SplitCase{"ArabicMarksStayOnTheirLetter", "ARABIC", "مُحَمَّد", {"مُ", "حَ", "مَّ", "د"}, Fit::Fits},
    SplitCase{"Latin", "ENGLISH", "NEW YORK", {"N", "E", "W", "Y", "O", "R", "K"}, Fit::Fits},
    SplitCase{"Cyrillic", "RUSSIAN", "МОСКВА", {"М", "О", "С", "К", "В", "А"}, Fit::Fits},
    SplitCase{"ApostrophesNeedNoKey", "FRENCH", "AUJOURD'HUI", {"A", "U", "J", "O", "U", "R", "D", "H", "U", "I"}, Fit::Fits}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Graphemes, SplitsAsWrittenAndTellsOneLetter) {
    EXPECT_EQ(Graphemes::Split("e\u0301t\u00e9"), (Letters{"e\u0301", "t", "\u00e9"}));
    EXPECT_EQ(Graphemes::Split(""), Letters{});
    // A broken byte is a letter of its own, and the text still splits to its end.
    EXPECT_EQ(Graphemes::Split("a\xff"
                               "b"),
              (Letters{"a", "\xff", "b"}));
    EXPECT_TRUE(Graphemes::IsOne("ที่"));
    EXPECT_TRUE(Graphemes::IsOne("e\u0301"));
    EXPECT_FALSE(Graphemes::IsOne("ทน"));
    EXPECT_FALSE(Graphemes::IsOne(""));
    EXPECT_EQ(Graphemes::Composed("e\u0301"), "\u00e9");
    EXPECT_EQ(Graphemes::Composed("ที่"), "ที่");
}

struct GridCase {
    const char* name;
    const char* language;
    const char* answer;
    std::vector<std::string> rows;
    Fit fit;
};

class Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Grid, LaysOutLettersNotCharacters) {
    const GridCase& c = GetParam();
    TypeTextGridLayout layout(c.answer, c.language);
    EXPECT_EQ(GridRows(layout), c.rows);
    EXPECT_EQ(layout.fit(), c.fit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, Grid, ::testing::Values(
    // Eleven characters, nine letters: one row, no dash.
    GridCase{"ThaiWordOfNineLetters", "THAI", "มหาวิทยาลัย", {"มหาวิทยาลัย."}, Fit::Fits},
    // Seven cells for thirteen characters: both words share the first row.
    GridCase{"ThaiTwoWords", "THAI", "ภูเก็ต ที่นี่", {"ภูเก็ต_ที่นี่..."}, Fit::Fits},
    GridCase{"ThaiWordMovesDown", "THAI", "ภูเก็ต เชียงใหม่", {"ภูเก็ต#.....", "เชียงใหม่..."}, Fit::Fits},
    // A hyphen of the answer is laid out like an apostrophe, apart from the line-break dash.
    GridCase{"Hyphen", "ENGLISH", "COCA-COLA", {"COCA-COLA."}, Fit::Fits},
    GridCase{"HyphenAndLineBreak", "FRENCH", "JEAN-BAPTISTE", {"JEAN-BAPT|", "ISTE......"}, Fit::Fits},
    GridCase{"UnicodeHyphens", "ENGLISH", "A\u2010B\u2011C", {"A\u2010B\u2011C....."}, Fit::Fits},
    // Twenty letters and a hyphen: the hyphen needs no key.
    GridCase{"HyphenNeedsNoKey", "ENGLISH", "ABCDEFGHIJ-KLMNOPQRST", {"ABCDEFGHI|", "J-KLMNOPQ|", "RST......."}, Fit::Fits},
    GridCase{"ArabicTwoWords", "ARABIC", "أبو ظبي", {"أبو_ظبي..."}, Fit::Fits}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(TypeTextGridLayout, HyphensNeedNoKey) {
    TypeTextGridLayout layout("coca-cola", "ENGLISH");
    EXPECT_EQ(layout.keyBoardCharArray(), (Letters{"c", "o", "c", "a", "c", "o", "l", "a"}));
    ASSERT_EQ(layout.slots().size(), 9u);
    EXPECT_EQ(layout.slots()[4].type, InputControllerType::SpecialCharacter);
    EXPECT_EQ(layout.slots()[4].character, "-");
}

TEST(TypeTextGridLayout, AnswersReadRightToLeftByTheirFirstLetter) {
    struct Case {
        const char* answer;
        bool rightToLeft;
    };
    for (const Case& c :
         {Case{"القاهرة", true}, Case{"\u05d0\u05d1", true}, Case{"«القاهرة»", true}, Case{"2 القاهرة", true},
          Case{"BBC", false}, Case{"กรุงเทพ", false}, Case{"' -", false}}) {
        SCOPED_TRACE(c.answer);
        TypeTextGridLayout layout(c.answer, "ARABIC");
        EXPECT_EQ(layout.rightToLeft(), c.rightToLeft);
        for (const TypeTextGridLayout::Slot& slot : layout.slots())
            EXPECT_EQ(slot.joined, c.rightToLeft && slot.type == InputControllerType::InputCharacter);
    }
}

// A right-to-left letter knows its neighbours within its word; a space, a hyphen or a line-break
// dash ends the word.
TEST(TypeTextGridLayout, RightToLeftLettersKnowTheirNeighbours) {
    TypeTextGridLayout layout("أبو ظبي-ب", "ARABIC");
    std::vector<std::string> neighbours;
    for (const TypeTextGridLayout::Slot& slot : layout.slots())
        if (slot.type == InputControllerType::InputCharacter)
            neighbours.push_back((slot.letterBefore.empty() ? "." : slot.letterBefore) +
                                 slot.correctCharacter + (slot.letterAfter.empty() ? "." : slot.letterAfter));
    EXPECT_EQ(neighbours, (std::vector<std::string>{".أب", "أبو", "بو.", ".ظب", "ظبي", "بي.", ".ب."}));

    TypeTextGridLayout cut("ضضضضضضضضضضضض", "ARABIC");
    ASSERT_EQ(cut.slots().size(), 13u);
    EXPECT_EQ(cut.slots()[8].letterAfter, "") << "the dash in column 9 ends the row's part of the word";
    EXPECT_EQ(cut.slots()[10].letterBefore, "");
    EXPECT_EQ(cut.slots()[10].letterAfter, "ض");
}

struct FormCase {
    const char* before;
    const char* letter;
    const char* after;
    const char* form;
};

class Forms : public ::testing::TestWithParam<FormCase> {};

TEST_P(Forms, TakeTheShapeOfTheirPlaceInTheWord) {
    const FormCase& c = GetParam();
    EXPECT_EQ(ArabicLetterForm::Of(c.before, c.letter, c.after), c.form);
}

// A joiner on each side where the letter joins its neighbour; the shaper draws the form.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Letters, Forms, ::testing::Values(
    FormCase{"", "\u0628", "", "\u0628"},                            // beh alone
    FormCase{"", "\u0628", "\u0628", "\u0628\u200d"},                // at the start
    FormCase{"\u0628", "\u0628", "\u0628", "\u200d\u0628\u200d"},    // in the middle
    FormCase{"\u0628", "\u0628", "", "\u200d\u0628"},                // at the end
    FormCase{"\u0627", "\u0628", "\u0628", "\u0628\u200d"},         // alef does not join the next letter
    FormCase{"\u0628", "\u062f", "\u0628", "\u200d\u062f"},         // nor does dal
    // Lam and alef would merge into one ligature; each cell keeps its own letter's form.
    FormCase{"\u0633", "\u0644", "\u0627", "\u200d\u0644\u200d"},
    FormCase{"\u0644", "\u0627", "\u0645", "\u200d\u0627"},
    FormCase{"", "\u0644", "\u0623", "\u0644\u200d"},
    FormCase{"\u0644", "\u0622", "", "\u200d\u0622"},
    // A letter's marks stay on it and do not change how it joins.
    FormCase{"", "\u0645\u064f", "\u062d", "\u0645\u064f\u200d"},
    FormCase{"\u0645\u064f", "\u062d\u064e", "\u0645", "\u200d\u062d\u064e\u200d"},
    // Other scripts and digits stay as they are.
    FormCase{"\u0628", "A", "\u0628", "A"},
    FormCase{"\u0628", "7", "", "7"},
    FormCase{"", "", "", ""}));
// clang-format on

// Letter by letter, the cells of a word spell it, and two neighbouring cells show a join on
// both sides of their border or on neither.
TEST(ArabicLetterForm, CellsJoinAsTheWordDoesInTheQuestionsText) {
    const std::string joiner = "\u200d";
    for (const char* word : {"القاهرة", "بغداد", "مُحَمَّد", "دمشق", "الرياض"}) {
        SCOPED_TRACE(word);
        TypeTextGridLayout layout(word, "ARABIC");
        std::string spelt;
        std::vector<std::string> cells;
        for (const TypeTextGridLayout::Slot& slot : layout.slots()) {
            cells.push_back(ArabicLetterForm::Of(slot.letterBefore, slot.correctCharacter, slot.letterAfter));
            spelt += slot.correctCharacter;
        }
        EXPECT_EQ(spelt, word);
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            EXPECT_EQ(cells[i].ends_with(joiner), cells[i + 1].starts_with(joiner))
                << "cells " << i << ", " << i + 1;
    }
}

}  // namespace
