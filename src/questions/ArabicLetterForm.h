#pragma once

#include <string>
#include <string_view>

// An Arabic letter of a word, alone in its cell, drawn in the form it takes between its
// neighbours (initial, medial, final or isolated): the letter with a joiner on each side where
// it joins them, which the shaper turns into that form. Any other character comes back as it is.
class ArabicLetterForm {
public:
    // `before` and `after` are the letters next to it in reading order; empty at the word's ends.
    static std::string Of(std::string_view before, std::string_view letter, std::string_view after);
};
