/*
 * Lays out typed answers on a grid of three rows of ten cells and compares the result with a
 * drawing of the grid, the cell each word starts in, and the verdict on whether the answer fits.
 * One table drives most layout cases, and separate tests look at the stored words, the keys and
 * the slots behind the same layout. The keys keep the answer's own letters while the slots hold
 * raised ones, so the upper-case table at the end checks the conversion that both sides depend on.
 */
#include "questions/TypeTextGridLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/LanguageUpperCase.h"
#include "support/GridText.h"

namespace {

using Fit = TypeTextGridLayout::Fit;

// One answer and the layout expected for it. The name becomes the test's name, so it has to be
// unique and made of letters and digits.
struct LayoutCase {
    const char* name;
    const char* answer;
    // The limit on letters is separate from the limit on cells: a 20-letter answer fits, while 25
    // letters are refused even where the three rows can hold them.
    Fit fit;
    // In the drawing '_' is a space with another word after it in the row, '#' is the space of a
    // row's last word when the answer goes on below, '|' is the dash of a split word and '.' is an
    // unused cell.
    std::vector<std::string> rows;
    // Cells are counted from 0 through the whole grid, ten to a row, so 16 is column 6 of the
    // second row. A start of 30 lies just past the grid, as for P in the sixteen-letter case.
    std::vector<int> wordStarts;
};

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

// A word of up to ten letters moves down whole when the row is too short, while a longer one is
// split with a dash in column 9. In THE PHOTOGRAPHER the long word starts at cell 4, PHOTO fills
// cells 4 to 8, the dash takes 9 and GRAPHER goes on from 10. An empty answer still yields one
// word, starting at 0, but no rows.
TEST_P(LayoutTable, LaysOutTheAnswer) {
    const LayoutCase& c = GetParam();
    TypeTextGridLayout layout(c.answer, "ENGLISH");
    EXPECT_EQ(layout.fit(), c.fit);
    EXPECT_EQ(GridRows(layout), c.rows);
    std::vector<int> starts;
    // The starts are gathered into a plain vector so that one comparison covers both their number
    // and their values.
    for (const WordForPrinting& word : layout.wordArrayForPrinting()) starts.push_back(word.startPosition);
    EXPECT_EQ(starts, c.wordStarts);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Answers, LayoutTable, ::testing::Values(
    LayoutCase{"TwoShortWords", "NEW YORK", Fit::Fits, {"NEW_YORK.."}, {0, 4}},
    LayoutCase{"WordEndsAtColumnNineWithoutItsSpace", "SALT WATER FISH", Fit::Fits,
               {"SALT_WATER", "FISH......"}, {0, 5, 10}},
    // RED ends at column 9; HOOD would end at column 10, so it starts the third row.
    LayoutCase{"WordOneCellTooLongMovesDown", "LITTLE RED RIDING HOOD", Fit::Fits,
               {"LITTLE_RED", "RIDING#...", "HOOD......"}, {0, 7, 10, 20}},
    LayoutCase{"TenLetterWordFillsTheRow", "WELLINGTON", Fit::Fits, {"WELLINGTON"}, {0}},
    LayoutCase{"TwelveLetterWordSplitAtColumnNine", "PHOTOGRAPHER", Fit::Fits,
               {"PHOTOGRAP|", "HER......."}, {0}},
    LayoutCase{"LongWordSplitFromTheMiddleOfARow", "THE PHOTOGRAPHER", Fit::Fits,
               {"THE_PHOTO|", "GRAPHER..."}, {0, 4}},
    // A long word that would start in column 9 starts the next row; 20 letters still fit the keys.
    LayoutCase{"LongWordFromColumnNine", "ABCDEFGH IJKLMNOPQRST", Fit::Fits,
               {"ABCDEFGH#.", "IJKLMNOPQ|", "RST......."}, {0, 10}},
    LayoutCase{"EighteenLettersNeedOneDash", "ABCDEFGHIJKLMNOPQR", Fit::Fits,
               {"ABCDEFGHI|", "JKLMNOPQR."}, {0}},
    LayoutCase{"NineteenLettersNeedTwoDashes", "ABCDEFGHIJKLMNOPQRS", Fit::Fits,
               {"ABCDEFGHI|", "JKLMNOPQR|", "S........."}, {0}},
    LayoutCase{"TwentyFiveLetterWordFitsTheGridNotTheKeys", "ABCDEFGHIJKLMNOPQRSTUVWXY", Fit::TooManyLetters,
               {"ABCDEFGHI|", "JKLMNOPQR|", "STUVWXY..."}, {0}},
    LayoutCase{"ThirtyCellsWithTwentyFiveLetters", "THE QUICK BROWN FOX JUMPS OVER", Fit::TooManyLetters,
               {"THE_QUICK#", "BROWN_FOX#", "JUMPS_OVER"}, {0, 4, 10, 16, 20, 26}},
    LayoutCase{"Apostrophes", "ROCK 'N' ROLL", Fit::Fits, {"ROCK_'N'#.", "ROLL......"}, {0, 5, 10}},
    LayoutCase{"RightSingleQuotationMark", "O\u2019NEILL", Fit::Fits, {"O\u2019NEILL..."}, {0}},
    LayoutCase{"LettersCountedByCharacterNotByte", "\u00dcBERSCHALLFLUG", Fit::Fits,
               {"\u00dcBERSCHAL|", "LFLUG....."}, {0}},
    LayoutCase{"LastCellOfTheThirdRow", "A B C D E F G H I J K L M N O", Fit::Fits,
               {"A_B_C_D_E#", "F_G_H_I_J#", "K_L_M_N_O."}, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}},
    LayoutCase{"MoreThanThreeRows", "A B C D E F G H I J K L M N O P", Fit::TooManyRows,
               {"A_B_C_D_E#", "F_G_H_I_J#", "K_L_M_N_O#"},
               {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
    LayoutCase{"TwentyLetterWordUsesThreeRows", "SUPERCALIFRAGILISTIC", Fit::Fits,
               {"SUPERCALI|", "FRAGILIST|", "IC........"}, {0}},
    // Running off the grid is told before having too many letters.
    LayoutCase{"LongWordSplitInTheLastRowRunsOff", "A B C D E F G H I J K L M N OPQRSTUVWX", Fit::TooManyRows,
               {"A_B_C_D_E#", "F_G_H_I_J#", "K_L_M_N_O|"},
               {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}},
    LayoutCase{"Empty", "", Fit::NoLetters, {}, {0}},
    LayoutCase{"OnlyAnApostrophe", "'", Fit::NoLetters, {"'........."}, {0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(TypeTextGridLayout, WordsKeepTheirSpaceUnlessTheyEndARow) {
    // LITTLE and its space take cells 0 to 6, and RED takes 7 to 9, which leaves no cell for its
    // space. RIDING and its space take 10 to 16; HOOD would need cell 20 if it started at 17, so
    // it moves to 20 and ends at 23.
    TypeTextGridLayout layout("LITTLE RED RIDING HOOD", "ENGLISH");
    std::vector<std::string> words;
    std::vector<int> ends;
    for (const WordForPrinting& word : layout.wordArrayForPrinting()) {
        words.push_back(word.word);
        ends.push_back(word.endPosition);
    }
    // RED loses its space because it fills the row, HOOD because it is the last word.
    EXPECT_EQ(words, (std::vector<std::string>{"LITTLE ", "RED", "RIDING ", "HOOD"}));
    // An end position is inclusive and counts the space the word keeps.
    EXPECT_EQ(ends, (std::vector<int>{6, 9, 16, 23}));
}

// The dashes become part of the stored word, so its length counts cells and not letters: 19
// letters and 2 dashes make 21 characters, in cells 0 to 20.
TEST(TypeTextGridLayout, DashesAreInsertedIntoTheWord) {
    TypeTextGridLayout layout("ABCDEFGHIJKLMNOPQRS", "ENGLISH");
    // Stops the test here if the word was broken into several entries, since the checks below read
    // entry 0.
    ASSERT_EQ(layout.wordArrayForPrinting().size(), 1u);
    EXPECT_EQ(layout.wordArrayForPrinting()[0].word, "ABCDEFGHI-JKLMNOPQR-S");
    EXPECT_EQ(layout.wordArrayForPrinting()[0].endPosition, 20);
}

TEST(TypeTextGridLayout, KeysHoldEveryLetterButSpacesAndApostrophes) {
    // The answer mixes a straight and a curly apostrophe; both stay in the grid and neither gets a
    // key.
    TypeTextGridLayout layout("rock 'n\u2019 roll", "ENGLISH");
    // Keys keep the case of the answer and its repeated letters, so r appears twice and l appears
    // twice in a row.
    EXPECT_EQ(layout.keyBoardCharArray(),
              (std::vector<std::string>{"r", "o", "c", "k", "n", "r", "o", "l", "l"}));
    EXPECT_EQ(GridRows(layout), (std::vector<std::string>{"ROCK_'N\u2019#.", "ROLL......"}));
}

// The screen raises the keys and the slots with the same rule, so a key's letter equals its slot's.
TEST(TypeTextGridLayout, KeysAndSlotsCompareEqualInEveryLanguage) {
    struct Case {
        const char* answer;
        const char* language;
    };
    // Each answer holds a letter outside plain ASCII or one whose capital depends on the language,
    // such as the Turkish i.
    for (const Case& c : {Case{"istanbul", "TURKISH"}, Case{"straße", "GERMAN"}, Case{"ёлка", "RUSSIAN"},
                          Case{"łódź", "POLISH"}, Case{"ÿvette", "FRENCH"}}) {
        SCOPED_TRACE(c.answer);
        TypeTextGridLayout layout(c.answer, c.language);
        // The loop uses one index for both lists, so their sizes must agree before it runs.
        ASSERT_EQ(layout.slots().size(), layout.keyBoardCharArray().size());
        for (size_t i = 0; i < layout.slots().size(); ++i)
            EXPECT_EQ(layout.slots()[i].correctCharacter,
                      LanguageUpperCase::ToUpper(layout.keyBoardCharArray()[i], c.language));
    }
}

struct UpperCase {
    const char* text;
    const char* language;
    const char* upper;
};

class UpperCaseTable : public ::testing::TestWithParam<UpperCase> {};

// The conversion must keep one character for one, because each letter has a single cell and a
// single key. That is why ß becomes ẞ and not SS, and why the ligature ﬁ stays as it is.
TEST_P(UpperCaseTable, RaisesEachCharacterToOne) {
    EXPECT_EQ(LanguageUpperCase::ToUpper(GetParam().text, GetParam().language), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, UpperCaseTable,
    ::testing::Values(UpperCase{"istanbul", "TURKISH", "İSTANBUL"}, UpperCase{"ılık", "TURKISH", "ILIK"},
                      UpperCase{"istanbul", "ENGLISH", "ISTANBUL"}, UpperCase{"straße", "GERMAN", "STRAẞE"},
                      UpperCase{"éclair à l'œuf ÿ", "FRENCH", "ÉCLAIR À L'ŒUF Ÿ"},
                      UpperCase{"ñandú", "SPANISH", "ÑANDÚ"}, UpperCase{"ёлка щи", "RUSSIAN", "ЁЛКА ЩИ"},
                      UpperCase{"łódź żółć", "POLISH", "ŁÓDŹ ŻÓŁĆ"}, UpperCase{"čćžšđ", "CROATIAN", "ČĆŽŠĐ"},
                      UpperCase{"r2-d2 ’", "ENGLISH", "R2-D2 ’"},
                      UpperCase{"çğöşü iı", "TURKISH", "ÇĞÖŞÜ İI"},
                      UpperCase{"щъркел", "BULGARIAN", "ЩЪРКЕЛ"},
                      UpperCase{"љубав ђак", "SERBIAN", "ЉУБАВ ЂАК"}, UpperCase{"ǆep", "CROATIAN", "ǄEP"},
                      UpperCase{"αβγ άς ω", "ENGLISH", "ΑΒΓ ΆΣ Ω"},
                      // characters whose full upper case is two or three keep their one
                      UpperCase{"ﬁ ŉ ΐ", "ENGLISH", "ﬁ ŉ ΐ"}, UpperCase{"東京", "CHINESE", "東京"},
                      UpperCase{"ALREADY", "NO SUCH LANGUAGE", "ALREADY"}));

}  // namespace
