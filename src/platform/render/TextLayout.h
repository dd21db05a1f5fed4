#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Breaks a text into lines: at newlines, and, when wrapping, where the Unicode line breaking
// rules allow (spaces, between CJK characters, between Thai, Lao and Khmer words), or inside a
// word when the word alone is wider than the line and breaking it is allowed. A paragraph does
// not end on one character alone where the line above can give it company. Text is in reading
// order, whatever its direction: the lines are put in visual order when drawn.
class TextLayout {
public:
    // A line as bytes of the text, its trailing spaces and newline left out.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        bool brokenWord = false;  // it ends inside a word too wide for a line
        friend bool operator==(const Line&, const Line&) = default;
    };
    // The width of a piece of the text, in the caller's units.
    using Measure = std::function<int(std::string_view)>;
    // What becomes of a word wider than the line: cut between characters, or left whole on a
    // line of its own that is wider than asked (for a caller that shrinks the text instead).
    enum class LongWords { Break, Overflow };

    // `locale` is an ICU locale name ("th", "ja"); empty for the root rules.
    explicit TextLayout(const std::string& locale = "");
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lines no wider than maxWidth where breaks allow; maxWidth < 0 breaks at newlines only.
    // Every piece between two break opportunities is measured once. At most maxLines lines, the
    // first ones; the rest of the text is then not measured.
    std::vector<Line> Wrap(std::string_view text, int maxWidth, const Measure& measure,
                           LongWords longWords = LongWords::Break, size_t maxLines = SIZE_MAX);

private:
    struct Iterators;  // ICU's line and character break iterators

    std::unique_ptr<Iterators> iterators_;
};

}  // namespace engine
