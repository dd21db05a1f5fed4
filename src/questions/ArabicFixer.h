#pragma once

#include <string>
#include <string_view>

// Arabic text prepared for a renderer that draws characters in the order given: diacritics
// dropped, Western digits made Arabic-Indic, letters joined into their presentation forms,
// and every line put in visual order (right-to-left paragraphs).
class ArabicFixer {
public:
    static std::string Fix(std::string_view text);
};
