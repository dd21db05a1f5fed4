#pragma once

#include <fribidi.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// One paragraph of UTF-8 text through the Unicode bidirectional algorithm (FriBidi): the
// embedding level of each character, and the runs of a line in the order they stand on screen.
// The paragraph reads in the screen's direction when it holds a strong character of that
// direction, else in the other one when it holds one of those, else in the screen's.
class BidiParagraph {
public:
    // A piece of the paragraph of one direction, as bytes of the paragraph's text.
    struct Run {
        size_t begin = 0;
        size_t end = 0;
        bool rightToLeft = false;
        friend bool operator==(const Run&, const Run&) = default;
    };

    BidiParagraph(std::string_view text, bool screenRightToLeft);

    bool rightToLeft() const { return rightToLeft_; }
    // The runs of the line [begin, end) of the paragraph, from the left of the screen.
    void VisualRuns(size_t begin, size_t end, std::vector<Run>& out) const;

private:
    std::vector<size_t> offsets_;  // the byte where each character starts, and the text's end
    std::vector<FriBidiLevel> levels_;
    bool rightToLeft_ = false;
};

}  // namespace engine
