/*
 * Breaks UTF-8 text into lines, given as byte ranges, with widths from the caller's measuring
 * function. Wrap splits the text into segments at the places where a line may break, Fill packs
 * them greedily into lines and has CutWord split a word that is too wide, and MendLoneLastLines
 * then adjusts paragraph ends. Lines leave out their trailing spaces and newlines, so one line's
 * end and the next one's begin can lie apart. The ICU iterators are reused and pointed at a new
 * text by each Wrap, so calls on one TextLayout must not overlap.
 */
#include "platform/render/TextLayout.h"

#include <spdlog/spdlog.h>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <algorithm>

#include "platform/render/Utf8.h"

namespace engine {

struct TextLayout::Iterators {
    std::unique_ptr<icu::BreakIterator> lines;
    std::unique_ptr<icu::BreakIterator> characters;
};

namespace {

using Line = TextLayout::Line;
using LongWords = TextLayout::LongWords;

// A piece between two break opportunities: its text, then spaces, then perhaps a newline.
struct Segment {
    size_t begin = 0;
    size_t contentEnd = 0;  // before the trailing spaces and newline
    size_t end = 0;
    bool hard = false;  // a newline ends it
};

// Newline, carriage return, line and paragraph separators: the line ends whatever its width.
bool IsHardBreak(char32_t c) {
    // The mandatory break class also takes in form feed and vertical tab.
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK)) {
        case U_LB_MANDATORY_BREAK:
        case U_LB_CARRIAGE_RETURN:
        case U_LB_LINE_FEED:
        case U_LB_NEXT_LINE:
            return true;
        default:
            return false;
    }
}

// White space that a line may break after (not a no-break space).
bool IsBreakingSpace(char32_t c) {
    UChar32 code = static_cast<UChar32>(c);
    // Newlines pass this test too, so code that tells them apart has to ask IsHardBreak first.
    return u_isUWhiteSpace(code) && u_getIntPropertyValue(code, UCHAR_LINE_BREAK) != U_LB_GLUE;
}

// contentEnd moves up to the end of each character that is not white space, so inner spaces stay
// in the content and trailing ones do not: "a b \n" gives a contentEnd of 3, an end of 5 and a
// hard break. A segment of spaces alone has contentEnd equal to begin.
Segment MakeSegment(std::string_view text, size_t begin, size_t end) {
    Segment segment{begin, begin, end, false};
    for (size_t pos = begin; pos < end;) {
        char32_t c = NextCodePoint(text, pos);
        if (IsHardBreak(c))
            segment.hard = true;
        else if (!u_isUWhiteSpace(static_cast<UChar32>(c)))
            segment.contentEnd = pos;
    }
    return segment;
}

// Points an iterator at UTF-8 text, so that its boundaries are byte offsets into it.
bool SetText(icu::BreakIterator& iterator, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UText utf8 = UTEXT_INITIALIZER;
    // The clone the iterator keeps still points at these bytes, so the text must stay in place for
    // as long as the iterator is moved over it.
    utext_openUTF8(&utf8, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator.setText(&utf8, status);  // keeps a shallow clone of its own
    utext_close(&utf8);
    if (U_FAILURE(status)) spdlog::warn("text layout: cannot iterate a text: {}", u_errorName(status));
    return U_SUCCESS(status);
}

// Breaks only after spaces and newlines: for when ICU has no iterator.
void SpaceSegments(std::string_view text, std::vector<Segment>& out) {
    // Spaces stay with the word before them, and a segment closes when the next word begins: "a
    // b\r\nc" becomes "a  ", "b\r\n" and "c".
    size_t begin = 0;
    bool afterSpace = false;
    for (size_t pos = 0; pos < text.size();) {
        size_t at = pos;
        char32_t c = NextCodePoint(text, pos);
        if (IsHardBreak(c)) {
            // A carriage return and the line feed after it are one break; taken apart they would
            // add an empty line.
            if (c == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
            out.push_back(MakeSegment(text, begin, pos));
            begin = pos;
            afterSpace = false;
        } else if (IsBreakingSpace(c)) {
            afterSpace = true;
        } else if (afterSpace) {
            out.push_back(MakeSegment(text, begin, at));
            begin = at;
            afterSpace = false;
        }
    }
    if (begin < text.size()) out.push_back(MakeSegment(text, begin, text.size()));
}

void LineSegments(icu::BreakIterator& lines, std::string_view text, std::vector<Segment>& out) {
    if (!SetText(lines, text)) {
        SpaceSegments(text, out);
        return;
    }
    // Each pair of neighboring boundaries is one segment, so the segments cover the text without
    // gaps, and an empty text has none.
    int32_t begin = lines.first();
    for (int32_t end = lines.next(); end != icu::BreakIterator::DONE; begin = end, end = lines.next())
        out.push_back(MakeSegment(text, static_cast<size_t>(begin), static_cast<size_t>(end)));
}

// Measures pieces of one text, the single space between words only once.
class Widths {
public:
    Widths(std::string_view text, const TextLayout::Measure& measure) : text_(text), measure_(measure) {}

    int operator()(size_t begin, size_t end) {
        if (begin == end) return 0;
        std::string_view piece = text_.substr(begin, end - begin);
        if (piece != " ") return measure_(piece);
        if (space_ < 0) space_ = measure_(piece);
        return space_;
    }
    // The segment's trailing spaces, its newline left out.
    int Spaces(const Segment& segment) { return segment.hard ? 0 : (*this)(segment.contentEnd, segment.end); }

private:
    std::string_view text_;
    const TextLayout::Measure& measure_;
    // Negative until the first single space has been measured.
    int space_ = -1;
};

// Cuts [begin, end) between grapheme clusters into lines starting at `lineStart`, which already
// holds `width`; the last piece stays open, and its width is returned. A space inside the piece
// (before "!" in French) ends a line rather than starting the next.
int CutWord(icu::BreakIterator& characters, std::string_view text, size_t begin, size_t end, int maxWidth,
            Widths& widths, int width, size_t& lineStart, size_t maxLines, std::vector<Line>& lines) {
    // While this is false no line is ended, so a cluster wider than maxWidth still gets a place
    // and the cutting moves on. With maxWidth 10 and clusters 4 wide, "abcde" gives the lines "ab"
    // and "cd" and leaves "e" open with width 4.
    bool pieceHasContent = false;
    size_t contentEnd = begin;
    size_t at = begin;
    for (int32_t next = characters.following(static_cast<int32_t>(begin)); at < end;
         next = characters.next()) {
        // When the iterator has no further boundary, the rest of the piece is taken as one
        // cluster.
        size_t clusterEnd = next == icu::BreakIterator::DONE ? end : std::min(end, static_cast<size_t>(next));
        size_t peek = at;
        bool space = IsBreakingSpace(NextCodePoint(text, peek));
        int cluster = widths(at, clusterEnd);
        // A space is let past maxWidth, and contentEnd stays before it, so the line ends at its
        // last visible cluster and the next starts at a visible one.
        if (!space && pieceHasContent && width + cluster > maxWidth) {
            lines.push_back({lineStart, contentEnd, true});
            if (lines.size() >= maxLines) return 0;
            lineStart = at;
            width = 0;
        }
        width += cluster;
        if (!space) {
            pieceHasContent = true;
            contentEnd = clusterEnd;
        }
        at = clusterEnd;
    }
    return width;
}

// Puts each segment on the current line while its content fits. A negative maxWidth means no
// limit: nothing is measured and only hard breaks end lines.
void Fill(std::string_view text, const std::vector<Segment>& segments, int maxWidth,
          const TextLayout::Measure& measure, LongWords longWords, icu::BreakIterator* characters,
          size_t maxLines, std::vector<Line>& lines) {
    Widths widths(text, measure);
    bool charactersSet = false;
    size_t lineStart = 0;
    size_t lineEnd = 0;
    int lineWidth = 0;  // trailing spaces included
    bool lineHasContent = false;
    for (const Segment& segment : segments) {
        if (lines.size() >= maxLines) return;
        if (maxWidth >= 0) {
            if (segment.contentEnd > segment.begin) {
                int content = widths(segment.begin, segment.contentEnd);
                // Spaces from earlier segments count, the segment's own trailing ones do not. With
                // maxWidth 100, a word of 60 and a space of 10, a next word of 30 still fits,
                // while one of 40 starts a new line.
                if (lineHasContent && lineWidth + content > maxWidth) {
                    lines.push_back({lineStart, lineEnd});
                    lineStart = segment.begin;
                    lineWidth = 0;
                    lineHasContent = false;
                }
                // Tested after the wrap above, so a long word first moves to a line of its own and
                // is cut only if it is too wide there as well.
                bool cut = !lineHasContent && lineWidth + content > maxWidth &&
                           longWords == LongWords::Break && characters;
                // The character iterator is set up at the first word that needs cutting, since
                // most texts have none. If that fails, the word is left whole and overflows.
                if (cut && !charactersSet) cut = charactersSet = SetText(*characters, text);
                if (cut)
                    lineWidth = CutWord(*characters, text, segment.begin, segment.contentEnd, maxWidth,
                                        widths, lineWidth, lineStart, maxLines, lines);
                else
                    lineWidth += content;
            }
            lineWidth += widths.Spaces(segment);
        }
        if (segment.contentEnd > segment.begin) {
            lineEnd = segment.contentEnd;
            lineHasContent = true;
        }
        if (segment.hard) {
            lines.push_back({lineStart, lineEnd});
            // The next line starts past the newline; lineEnd moves along, so that a newline
            // following at once gives an empty line.
            lineStart = lineEnd = segment.end;
            lineWidth = 0;
            lineHasContent = false;
        }
    }
    // The open line is added even when it is empty: an empty text gives one empty line, and "a\n"
    // gives two lines.
    lines.push_back({lineStart, lineEnd});
}

// Used on the gap between two lines, where the characters left out of both lie: a newline there
// means that a paragraph ended.
bool HardBreakBetween(std::string_view text, size_t begin, size_t end) {
    for (size_t pos = begin; pos < end;)
        if (IsHardBreak(NextCodePoint(text, pos))) return true;
    return false;
}

// Letters and digits of a piece, marks and punctuation not counted.
int Characters(std::string_view piece) {
    int count = 0;
    for (size_t pos = 0; pos < piece.size();) {
        char32_t c = NextCodePoint(piece, pos);
        if (!IsCombiningMark(c) && !u_ispunct(static_cast<UChar32>(c)) &&
            !u_isUWhiteSpace(static_cast<UChar32>(c)))
            ++count;
    }
    return count;
}

// A paragraph's last line that holds one character alone ("る" of a Japanese label) takes the
// piece before it from the line above, when the two fit on the line.
void MendLoneLastLines(std::string_view text, const std::vector<Segment>& segments, int maxWidth,
                       const TextLayout::Measure& measure, std::vector<Line>& lines) {
    // Where five segments of one character each are laid out as four and one, the fourth moves
    // down and leaves three and two.
    for (size_t i = 1; i < lines.size(); ++i) {
        Line& above = lines[i - 1];
        Line& last = lines[i];
        bool paragraphEnds = i + 1 == lines.size() || HardBreakBetween(text, last.end, lines[i + 1].begin);
        if (!paragraphEnds || above.brokenWord || HardBreakBetween(text, above.end, last.begin) ||
            Characters(text.substr(last.begin, last.end - last.begin)) != 1)
            continue;
        // A last line that starts inside a cut word matches no segment and is left alone.
        auto next = std::find_if(segments.begin(), segments.end(),
                                 [&](const Segment& s) { return s.begin == last.begin; });
        if (next == segments.begin() || next == segments.end()) continue;
        auto moved = next - 1;
        // The moved piece must not be the first of the line above, which would be left empty.
        if (moved == segments.begin() || moved->begin <= above.begin) continue;
        // Measured as one piece, so the spaces between the two segments count.
        if (measure(text.substr(moved->begin, last.end - moved->begin)) > maxWidth) continue;
        // Ends the line above at the content of the segment before the moved one, so it again has
        // no trailing spaces.
        above.end = (moved - 1)->contentEnd;
        last.begin = moved->begin;
    }
}

}  // namespace

// Either iterator may be missing afterwards. Without the one for lines, Wrap breaks at spaces;
// without the one for characters, Fill leaves long words whole.
TextLayout::TextLayout(const std::string& locale) : iterators_(std::make_unique<Iterators>()) {
    const icu::Locale where(locale.c_str());
    UErrorCode status = U_ZERO_ERROR;
    iterators_->lines.reset(icu::BreakIterator::createLineInstance(where, status));
    if (U_FAILURE(status)) {
        spdlog::error("text layout: no line breaking for \"{}\": {}; breaking at spaces", locale,
                      u_errorName(status));
        iterators_->lines.reset();
    }
    // ICU functions do nothing when handed a failed status, so it is cleared for an error above
    // not to cost the second iterator too.
    status = U_ZERO_ERROR;
    iterators_->characters.reset(icu::BreakIterator::createCharacterInstance(where, status));
    if (U_FAILURE(status)) {
        spdlog::error("text layout: no character breaking for \"{}\": {}", locale, u_errorName(status));
        iterators_->characters.reset();
    }
}

// Defined where Iterators is complete, as deleting it through its smart pointer requires.
TextLayout::~TextLayout() = default;

std::vector<TextLayout::Line> TextLayout::Wrap(std::string_view text, int maxWidth, const Measure& measure,
                                               LongWords longWords, size_t maxLines) {
    std::vector<Line> lines;
    std::vector<Segment> segments;
    if (!iterators_->lines)
        SpaceSegments(text, segments);
    else
        LineSegments(*iterators_->lines, text, segments);
    if (maxLines == 0) return lines;
    Fill(text, segments, maxWidth, measure, longWords, iterators_->characters.get(), maxLines, lines);
    // Without a width limit lines end only at hard breaks, and no piece may cross those.
    if (maxWidth >= 0) MendLoneLastLines(text, segments, maxWidth, measure, lines);
    // Fill checks the limit only at the start of a segment, and one segment can add more than one
    // line, so the surplus is dropped here.
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

}  // namespace engine
