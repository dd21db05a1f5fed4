#include "questions/TypeTextGridLayout.h"

#include "platform/render/Utf8.h"
#include "questions/LanguageUpperCase.h"

namespace {

struct Character {
    char32_t code;
    std::string text;
};
using Word = std::vector<Character>;

constexpr char32_t kSpace = U' ';
constexpr char32_t kApostrophe = U'\'';
constexpr char32_t kRightSingleQuote = U'\u2019';
constexpr char32_t kDash = U'-';

bool IsApostrophe(char32_t c) {
    return c == kApostrophe || c == kRightSingleQuote;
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
    for (size_t pos = 0; pos < answer.size();) {
        size_t start = pos;
        char32_t code = engine::NextCodePoint(answer, pos);
        Character c{code, std::string(answer.substr(start, pos - start))};
        if (code != kSpace && !IsApostrophe(code)) keyBoardChars.push_back(c.text);
        word.push_back(std::move(c));
        if (code == kSpace) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    words.push_back(std::move(word));
    return words;
}

}  // namespace

TypeTextGridLayout::TypeTextGridLayout(std::string_view answer, std::string_view language) {
    const int lastColumn = columns - 1;
    const Character dash{kDash, "-"};
    std::vector<Word> words = CutIntoWords(answer, keyBoardCharArray_);

    int p = 0;
    for (Word& word : words) {
        int col = p % columns;
        int length = static_cast<int>(word.size());
        if (col + length - 1 > lastColumn) {
            Word trimmed = word;
            while (!trimmed.empty() && trimmed.back().code == kSpace) trimmed.pop_back();
            int trimmedLength = static_cast<int>(trimmed.size());
            if (col + trimmedLength - 1 <= lastColumn) {
                // Ends the row exactly; the space would fall off it.
                word = std::move(trimmed);
            } else if (trimmedLength <= lastColumn) {
                p = p - col + columns;
            } else {
                if (col == lastColumn) {
                    p = p - col + columns;
                    col = 0;
                }
                int firstDash = lastColumn - col;
                word.insert(word.begin() + firstDash, dash);
                if (static_cast<int>(word.size()) - firstDash - 1 >= columns)
                    word.insert(word.begin() + firstDash + columns, dash);
            }
        }
        int count = static_cast<int>(word.size());
        wordArrayForPrinting_.push_back({p, p + count - 1, Text(word)});
        for (int i = 0; i < count && fit_ == Fit::Fits; ++i) {
            if (p + i >= rows * columns) {
                fit_ = Fit::TooManyRows;
                break;
            }
            const Character& c = word[i];
            Slot slot{p + i, InputControllerType::InputCharacter, c.text, {}, true};
            if (c.code == kSpace) {
                slot.type = InputControllerType::EmptySpace;
            } else if (IsApostrophe(c.code)) {
                slot.type = InputControllerType::SpecialCharacter;
            } else if (c.code == kDash) {
                slot.type = InputControllerType::ContinueSign;
            } else {
                slot.correctCharacter = LanguageUpperCase::ToUpper(c.text, language);
            }
            slots_.push_back(std::move(slot));
        }
        p += count;
    }

    // A space at the end of its row is not shown.
    for (size_t i = 0; i < slots_.size(); ++i) {
        bool lastOfRow = i + 1 == slots_.size() || slots_[i + 1].row() != slots_[i].row();
        if (lastOfRow && slots_[i].type == InputControllerType::EmptySpace) slots_[i].shown = false;
    }

    if (fit_ == Fit::TooManyRows) return;
    if (keyBoardCharArray_.empty()) {
        fit_ = Fit::NoLetters;
    } else if (static_cast<int>(keyBoardCharArray_.size()) > maxNumberOfCharsInKeyboard) {
        fit_ = Fit::TooManyLetters;
    }
}
