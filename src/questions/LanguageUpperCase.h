#pragma once

#include <string>
#include <string_view>

// Upper case of the type-the-answer keys and letter slots, so the two compare equal. Every character
// maps to exactly one character, so a word keeps its length on the grid.
class LanguageUpperCase {
public:
    // `language` is a language name such as "TURKISH"; unknown names use the general rules.
    static char32_t ToUpper(char32_t c, std::string_view language);
    // UTF-8 in, UTF-8 out, character by character.
    static std::string ToUpper(std::string_view text, std::string_view language);
};
