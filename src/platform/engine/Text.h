#pragma once

#include <string>

#include "platform/engine/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A text drawn in the object's rectangle. It is held in reading order: the renderer orders each
// paragraph by the Unicode bidirectional algorithm and shapes it. Left and Right alignments are
// the start and end of the line in the object's layout direction.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;  // design units
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    // Shrinks the font (down to minFontSize) until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 20;
    // Another text of the same document saying it in fewer letters: a best-fit text takes it when
    // its own words, whole, do not fit at the floor size.
    std::string shorterText;

    // Raises every text's font size, for players who want larger text: a best-fit text still
    // shrinks to fit, and any other text grows only as far as its rectangle holds it.
    static float scale;
    // The digits of numbers are drawn Arabic-Indic, on every screen at once (see ArabicIndicDigits).
    static bool arabicIndicDigits;
    static void ResetStaticState() {
        scale = 1;
        arabicIndicDigits = false;
    }
};

}  // namespace engine
