#pragma once

#include <string>

#include "platform/engine/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A text drawn in the object's rectangle, in the order its characters are given (no bidi).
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

    // Raises every text's font size, for players who want larger text: a best-fit text still
    // shrinks to fit, and any other text grows only as far as its rectangle holds it.
    static float scale;
    static void ResetStaticState() { scale = 1; }
};

}  // namespace engine
