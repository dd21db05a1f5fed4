/*
 * Places the characters of a typed answer on a grid of fixed width. The constructor cuts the
 * answer into words, decides for each whether it stays in the row, loses its trailing space, moves
 * to the next row or is broken with a dash, and then writes one slot per character. Along the way
 * it gathers the letters for the keyboard, and at the end fit_ tells whether grid and keyboard can
 * hold the answer.
 */
#include "questions/TypeTextGridLayout.h"

#include <unicode/uchar.h>

#include "platform/render/Utf8.h"
#include "questions/Graphemes.h"
#include "questions/LanguageUpperCase.h"

namespace {

enum class Kind { Letter, Space, Apostrophe, Hyphen, LineBreak };

// One cell's worth of the answer: a letter (grapheme cluster), a space, an apostrophe, a
// hyphen, or a dash where the layout breaks a word.
struct Character {
    Kind kind;
    std::string text;
};
using Word = std::vector<Character>;

// Judges a cluster by its first code point, so a letter with combining marks is still one Letter.
Kind KindOf(std::string_view cluster) {
    size_t pos = 0;
    const char32_t first = engine::NextCodePoint(cluster, pos);
    switch (first) {
        case U' ':
            return Kind::Space;
        case U'\'':
        case U'\u2019':  // right single quotation mark
            return Kind::Apostrophe;
        case U'-':
        case U'\u2010':  // hyphen
        case U'\u2011':  // non-breaking hyphen
            return Kind::Hyphen;
        default:
            return Kind::Letter;
    }
}

std::string Text(const Word& word) {
    std::string text;
    for (const Character& c : word) text += c.text;
    return text;
}

// The answer cut after every space; each word but the last keeps its space.
std::vector<Word> CutIntoWords(std::string_view answer, std::vector<std::string>& keyBoardChars) {
    std::vector<Word> words;
    Word word;
    for (const std::string& cluster : Graphemes::Split(answer)) {
        Character c{KindOf(cluster), Graphemes::Composed(cluster)};
        if (c.kind == Kind::Space) c.text = " ";
        // Every occurrence is added, so a repeated letter takes several places on the keyboard.
        if (c.kind == Kind::Letter) keyBoardChars.push_back(c.text);
        // Read before c is moved from.
        const bool space = c.kind == Kind::Space;
        word.push_back(std::move(c));
        if (space) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    // Pushed even when empty, after a final space or for an empty answer; such a word takes no
    // cells.
    words.push_back(std::move(word));
    return words;
}

// Whether the answer reads from right to left: its first letter with a direction says so.
bool ReadsRightToLeft(std::string_view answer) {
    for (size_t pos = 0; pos < answer.size();) {
        // Digits, spaces and punctuation have no strong direction and are passed over; an answer
        // with none at all reads left to right.
        switch (u_charDirection(static_cast<UChar32>(engine::NextCodePoint(answer, pos)))) {
            case U_LEFT_TO_RIGHT:
                return false;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

TypeTextGridLayout::TypeTextGridLayout(std::string_view answer, std::string_view language) {
    const int lastColumn = columns - 1;
    const Character dash{Kind::LineBreak, "-"};
    std::vector<Word> words = CutIntoWords(answer, keyBoardCharArray_);
    rightToLeft_ = ReadsRightToLeft(answer);

    // The running cell number, counted row by row; with 10 columns, 16 is column 6 of the second
    // row.
    int p = 0;
    for (Word& word : words) {
        int col = p % columns;
        int length = static_cast<int>(word.size());
        // With 10 columns, "cats " at column 6 would end at column 10; without its space it ends
        // at 9 and stays.
        if (col + length - 1 > lastColumn) {
            Word trimmed = word;
            while (!trimmed.empty() && trimmed.back().kind == Kind::Space) trimmed.pop_back();
            int trimmedLength = static_cast<int>(trimmed.size());
            if (col + trimmedLength - 1 <= lastColumn) {
                // Ends the row exactly; the space would fall off it.
                word = std::move(trimmed);
            } else if (trimmedLength <= lastColumn) {
                // Shorter than a row, so it moves whole to the next one: 16 - 6 + 10 = 20. Its
                // single trailing space still fits there.
                p = p - col + columns;
            } else {
                // In the last column a dash would stand there with no letter before it, so the
                // word starts on a new row.
                if (col == lastColumn) {
                    p = p - col + columns;
                    col = 0;
                }
                // Index in the word that falls on the last column: from column 6 of 10 it is 3,
                // giving three letters and then the dash.
                int firstDash = lastColumn - col;
                word.insert(word.begin() + firstDash, dash);
                // Counts what follows the first dash. Thirteen letters from column 6 leave 10, a
                // full row, so a second dash goes in at index 13, the last column of the next row.
                if (static_cast<int>(word.size()) - firstDash - 1 >= columns)
                    word.insert(word.begin() + firstDash + columns, dash);
            }
        }
        int count = static_cast<int>(word.size());
        // First and last cell are both inclusive, and the text includes added dashes. Words are
        // still recorded after the rows have run out, though slots are not.
        wordArrayForPrinting_.push_back({p, p + count - 1, Text(word)});
        for (int i = 0; i < count && fit_ == Fit::Fits; ++i) {
            if (p + i >= rows * columns) {
                fit_ = Fit::TooManyRows;
                break;
            }
            const Character& c = word[i];
            Slot slot;
            slot.position = p + i;
            slot.character = c.text;
            switch (c.kind) {
                case Kind::Space:
                    slot.type = InputControllerType::EmptySpace;
                    break;
                case Kind::Apostrophe:
                case Kind::Hyphen:
                    slot.type = InputControllerType::SpecialCharacter;
                    break;
                case Kind::LineBreak:
                    slot.type = InputControllerType::ContinueSign;
                    break;
                case Kind::Letter:
                    // Only letters get an expected character, upper-cased by the rules of the
                    // answer's language; slot.character keeps the original case.
                    slot.correctCharacter = LanguageUpperCase::ToUpper(c.text, language);
                    if (rightToLeft_) {
                        slot.joined = true;
                        // Neighbours count only when they are letters directly beside this one in
                        // the word; across a dash, hyphen or apostrophe the field stays unset.
                        if (i > 0 && word[i - 1].kind == Kind::Letter)
                            slot.letterBefore = LanguageUpperCase::ToUpper(word[i - 1].text, language);
                        if (i + 1 < count && word[i + 1].kind == Kind::Letter)
                            slot.letterAfter = LanguageUpperCase::ToUpper(word[i + 1].text, language);
                    }
                    break;
            }
            slots_.push_back(std::move(slot));
        }
        // Uses the count after trimming or breaking, so after a dropped space the next word starts
        // at column 0.
        p += count;
    }

    // A space at the end of its row is not shown.
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Slots follow the grid order, so a change of row, or the end of the list, marks the last
        // one. The slot is hidden but kept.
        bool lastOfRow = i + 1 == slots_.size() || slots_[i + 1].row() != slots_[i].row();
        if (lastOfRow && slots_[i].type == InputControllerType::EmptySpace) slots_[i].shown = false;
    }

    // Too many rows takes precedence over the letter checks below.
    if (fit_ == Fit::TooManyRows) return;
    if (keyBoardCharArray_.empty()) {
        fit_ = Fit::NoLetters;
    } else if (static_cast<int>(keyBoardCharArray_.size()) > maxNumberOfCharsInKeyboard) {
        fit_ = Fit::TooManyLetters;
    }
}
