#pragma once

#include <string>
#include <string_view>

// The form an Arabic letter takes between its neighbours in a word, as ArabicFixer shapes the
// whole word: initial, medial, final or isolated. Any other character comes back as it is.
class ArabicLetterForm {
public:
    // `before` and `after` are the letters next to it in reading order; empty at the word's ends.
    static std::string Of(std::string_view before, std::string_view letter, std::string_view after);
};
