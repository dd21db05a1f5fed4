#pragma once

#include <string>
#include <string_view>
#include <vector>

// Grapheme clusters of UTF-8 text: what a reader takes for one letter, such as a Thai consonant
// with its vowel and tone marks, or a letter with its combining accents.
class Graphemes {
public:
    // The clusters in order, each as written; a malformed sequence is a cluster of its own.
    static std::vector<std::string> Split(std::string_view text);
    static bool IsOne(std::string_view text);
    // Canonically composed (NFC), so that an accent written apart from its letter compares equal
    // to the letter written with it.
    static std::string Composed(std::string_view text);
};
