#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a slot of the type-the-answer grid holds.
enum class InputControllerType {
    InputCharacter = 0,    // a letter to type
    EmptySpace = 1,        // a space between words
    SpecialCharacter = 2,  // an apostrophe or a hyphen, laid out for the player
    ContinueSign = 3,      // a dash where a long word breaks to the next row
};

// One word as laid out: its first and last grid position (inclusive) and its text with any dashes.
struct WordForPrinting {
    int startPosition = 0;
    int endPosition = 0;
    std::string word;
};

// Where each letter of a typed answer goes on the grid of three rows of ten, and whether the
// answer can be played at all: it must have a letter, fit the three rows and the 20 keys.
// A letter is a grapheme cluster, composed (NFC): a Thai consonant keeps its vowel and tone
// marks, an accent written apart stays on its letter. Position p is column p % 10 of row p / 10,
// columns counted from the right for an answer that reads right to left.
class TypeTextGridLayout {
public:
    static constexpr int columns = 10;
    static constexpr int rows = 3;
    static constexpr int maxNumberOfCharsInKeyboard = 20;

    enum class Fit {
        Fits,
        NoLetters,       // nothing to type
        TooManyLetters,  // more letters than keys
        TooManyRows,     // the layout runs past the third row
    };

    struct Slot {
        int position = 0;
        InputControllerType type = InputControllerType::InputCharacter;
        std::string character;         // as in the answer; "-" for a line-break dash
        std::string correctCharacter;  // the letter in upper case; empty for other slots
        bool shown = true;             // false for a space that ends its row
        // Letters of a right-to-left answer are shown joined to the letters next to them in
        // the word (empty at its ends), as the Arabic routine joins the whole word.
        bool joined = false;
        std::string letterBefore;
        std::string letterAfter;

        int row() const { return position / columns; }
        int column() const { return position % columns; }
    };

    // `answer` is already trimmed with single spaces; `language` picks the upper-case rules.
    TypeTextGridLayout(std::string_view answer, std::string_view language);

    Fit fit() const { return fit_; }
    bool Fits() const { return fit_ == Fit::Fits; }
    // The letters that need a key, in answer order, as written in the answer (composed).
    const std::vector<std::string>& keyBoardCharArray() const { return keyBoardCharArray_; }
    // The words after layout: cut after each space, a row-ending space dropped, dashes inserted.
    const std::vector<WordForPrinting>& wordArrayForPrinting() const { return wordArrayForPrinting_; }
    // The slots in reading order, up to the end of the grid.
    const std::vector<Slot>& slots() const { return slots_; }
    // The first letter takes the rightmost cell of a row, the next one the cell to its left.
    bool rightToLeft() const { return rightToLeft_; }

private:
    std::vector<std::string> keyBoardCharArray_;
    std::vector<WordForPrinting> wordArrayForPrinting_;
    std::vector<Slot> slots_;
    Fit fit_ = Fit::Fits;
    bool rightToLeft_ = false;
};
