#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Breaks a text into lines: at newlines, and, when wrapping, at spaces and between CJK
// characters, or inside a word when the word alone is wider than the line. A text with Arabic
// letters is in visual order: its lines are filled from the right end of each paragraph.
class TextLayout {
public:
    // A line as bytes of the text, its trailing spaces and newline left out.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        friend bool operator==(const Line&, const Line&) = default;
    };
    // The width of a piece of the text, in the caller's units.
    using Measure = std::function<int(std::string_view)>;

    // Lines no wider than maxWidth where breaks allow; maxWidth < 0 breaks at newlines only.
    static std::vector<Line> Wrap(std::string_view text, int maxWidth, const Measure& measure);
};

}  // namespace engine
