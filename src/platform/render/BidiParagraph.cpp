/*
 * Turns a paragraph into one embedding level per character, then cuts any line of it into runs
 * ordered from left to right on screen. The constructor does the FriBidi work once for the whole
 * paragraph; VisualRuns only reads the result, so it can be called for line after line. The two
 * share offsets_ and levels_, which run in step: character i starts at byte offsets_[i] and has
 * level levels_[i].
 */
#include "platform/render/BidiParagraph.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/render/Utf8.h"

namespace engine {

BidiParagraph::BidiParagraph(std::string_view text, bool screenRightToLeft) {
    std::vector<FriBidiChar> characters;
    characters.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        offsets_.push_back(pos);
        characters.push_back(NextCodePoint(text, pos));
    }
    // This closing entry lets the last character end at offsets_[i + 1] like the others, and makes
    // offsets_ one longer than levels_.
    offsets_.push_back(text.size());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());

    bool anyRightToLeft = false, anyLeftToRight = false;
    for (FriBidiCharType type : types) {
        anyRightToLeft = anyRightToLeft || FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
        anyLeftToRight = anyLeftToRight || FRIBIDI_IS_LETTER(type) && !FRIBIDI_IS_RTL(type);
    }
    // Arabic mixed with Latin follows the screen, and so does a text of digits alone, since digits
    // are no letters here; Latin alone on a right-to-left screen still reads left to right.
    rightToLeft_ = screenRightToLeft ? anyRightToLeft || !anyLeftToRight : anyRightToLeft && !anyLeftToRight;

    levels_.resize(characters.size());
    FriBidiParType direction = rightToLeft_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // FriBidi returns the highest level plus one, so zero means failure. The fallback gives every
    // character the same level, which makes each line a single run.
    if (length > 0 && !fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                           levels_.data())) {
        spdlog::warn("bidi: no levels for a paragraph of {} bytes; drawn in reading order", text.size());
        std::fill(levels_.begin(), levels_.end(), rightToLeft_ ? 1 : 0);
    }
}

void BidiParagraph::VisualRuns(size_t begin, size_t end, std::vector<Run>& out) const {
    out.clear();
    std::vector<FriBidiLevel> runLevels;
    // The search leaves out the closing entry. A begin inside a character moves on to the next
    // one, and a begin past the last character gives no runs.
    auto first = std::lower_bound(offsets_.begin(), offsets_.end() - 1, begin) - offsets_.begin();
    for (auto i = static_cast<size_t>(first); i + 1 < offsets_.size() && offsets_[i] < end; ++i) {
        FriBidiLevel level = levels_[i];
        // Runs are split by level and not just by direction, because the reordering below must
        // still tell level 1 from level 3.
        if (!runLevels.empty() && runLevels.back() == level) {
            out.back().end = offsets_[i + 1];
            continue;
        }
        out.push_back({offsets_[i], offsets_[i + 1], (level & 1) != 0});
        runLevels.push_back(level);
    }
    if (out.empty()) return;
    // Rule L2: from the highest level down to the lowest odd one, reverse every stretch of runs
    // at that level or above.
    FriBidiLevel highest = *std::max_element(runLevels.begin(), runLevels.end());
    FriBidiLevel lowestOdd = *std::min_element(runLevels.begin(), runLevels.end());
    if ((lowestOdd & 1) == 0) ++lowestOdd;
    // Three runs A, B, C at levels 1, 2, 1, such as a number between Arabic words: level 2
    // reverses B alone, level 1 reverses all three, giving C, B, A. With only level 0, lowestOdd
    // is 1 and nothing moves.
    for (int level = highest; level >= lowestOdd; --level)
        for (size_t i = 0; i < out.size();) {
            if (runLevels[i] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < out.size() && runLevels[j] >= level) ++j;
            std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                         out.begin() + static_cast<std::ptrdiff_t>(j));
            // The levels move with their runs, or the next lower pass would compare the wrong
            // ones.
            std::reverse(runLevels.begin() + static_cast<std::ptrdiff_t>(i),
                         runLevels.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
}

}  // namespace engine
