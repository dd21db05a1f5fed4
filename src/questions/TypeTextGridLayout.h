#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a slot of the type-the-answer grid holds.
enum class InputControllerType {
    InputCharacter = 0,    // a letter to type
    EmptySpace = 1,        // a space between words
    SpecialCharacter = 2,  // an apostrophe, laid out for the player
    ContinueSign = 3,      // a dash where a long word breaks to the next row
};

// One word as laid out: its first and last grid position (inclusive) and its text with any dashes.
struct WordForPrinting {
    int startPosition = 0;
    int endPosition = 0;
    std::string word;
};

// Where each character of a typed answer goes on the grid of three rows of ten, and whether the
// answer can be played at all: it must have a letter, fit the three rows and the 20 keys.
// Position p is column p % 10 of row p / 10.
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

        int row() const { return position / columns; }
        int column() const { return position % columns; }
    };

    // `answer` is already trimmed with single spaces; `language` picks the upper-case rules.
    TypeTextGridLayout(std::string_view answer, std::string_view language);

    Fit fit() const { return fit_; }
    bool Fits() const { return fit_ == Fit::Fits; }
    // The characters that need a key, in answer order, as written in the answer.
    const std::vector<std::string>& keyBoardCharArray() const { return keyBoardCharArray_; }
    // The words after layout: cut after each space, a row-ending space dropped, dashes inserted.
    const std::vector<WordForPrinting>& wordArrayForPrinting() const { return wordArrayForPrinting_; }
    // The slots in reading order, up to the end of the grid.
    const std::vector<Slot>& slots() const { return slots_; }

private:
    std::vector<std::string> keyBoardCharArray_;
    std::vector<WordForPrinting> wordArrayForPrinting_;
    std::vector<Slot> slots_;
    Fit fit_ = Fit::Fits;
};
