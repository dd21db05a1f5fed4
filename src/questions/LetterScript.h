#pragma once

#include <string>
#include <string_view>
#include <vector>

// The letters of a script that typed answers may be written in beyond a keyboard's set (Arabic,
// Thai, kana, Hangul), and the filler keys drawn for an answer in that script.
class LetterScript {
public:
    // The script whose block holds every code point of the letter (one grapheme cluster); none
    // for letters of the keyboard sets' scripts (Latin, Cyrillic).
    static const LetterScript* Of(std::string_view letter);
    // The scripts a language's typed answers may use besides its keyboard set.
    static std::vector<const LetterScript*> ForLanguage(std::string_view language);

    bool Holds(std::string_view letter) const;
    // Everyday letters of the script, the filler keys for an answer written in it.
    const std::vector<std::string>& fillerLetters() const { return fillers; }

    struct Block {
        char32_t first;
        char32_t last;
    };

    LetterScript(std::vector<Block> blocks, std::vector<std::string> fillers);

private:
    std::vector<Block> blocks;
    std::vector<std::string> fillers;
};
