#include "platform/render/TextLayout.h"

#include "platform/render/Utf8.h"

namespace engine {

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00a0; }

// CJK punctuation that closes a phrase: no line starts with it.
bool ClosesPhrase(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xff0c: case 0xff0e: case 0xff01: case 0xff1f: case 0xff1a:
        case 0xff1b: case 0x300d: case 0x300f: case 0xff09: case 0x3009: case 0x300b: case 0x30fc:
            return true;
        default:
            return false;
    }
}

// A piece between two break opportunities: its text, then spaces, then perhaps a newline.
struct Segment {
    size_t begin = 0;
    size_t contentEnd = 0;  // before the trailing spaces
    size_t end = 0;         // after them and the newline
    bool newline = false;
};

// The next segment from `pos`.
Segment NextSegment(std::string_view text, size_t pos) {
    Segment segment{pos, pos, pos, false};
    bool content = false;
    while (pos < text.size()) {
        size_t at = pos;
        char32_t c = NextCodePoint(text, pos);
        if (c == '\n') {
            segment.end = pos;
            segment.newline = true;
            return segment;
        }
        if (IsSpace(c)) {
            segment.end = pos;
            continue;
        }
        if (segment.end > segment.contentEnd) {  // spaces were passed: a new word starts here
            segment.end = at;
            return segment;
        }
        bool cjk = IsCjk(c) && !ClosesPhrase(c);
        if (cjk && content && !IsCombiningMark(c)) {  // break before a CJK character
            segment.end = at;
            return segment;
        }
        content = true;
        segment.contentEnd = segment.end = pos;
        if (cjk) {
            // break after it too, unless closing punctuation, a mark or spaces follow
            size_t peek = pos;
            if (peek >= text.size()) break;
            char32_t next = NextCodePoint(text, peek);
            if (!ClosesPhrase(next) && !IsCombiningMark(next) && !IsSpace(next) && next != '\n') return segment;
        }
    }
    return segment;
}

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06ff) || (c >= 0x0750 && c <= 0x077f) || (c >= 0xfb50 && c <= 0xfdff) ||
           (c >= 0xfe70 && c <= 0xfeff);
}

bool HasArabic(std::string_view text) {
    for (size_t pos = 0; pos < text.size();)
        if (IsArabic(NextCodePoint(text, pos))) return true;
    return false;
}

// Arabic arrives in visual order, its reading starting at the right: each line takes the words
// that are rightmost among those left, so that the paragraph reads from the top line down.
void WrapRightToLeft(std::string_view text, size_t offset, int maxWidth, const TextLayout::Measure& measure,
                     std::vector<TextLayout::Line>& lines) {
    std::vector<Segment> segments;
    for (size_t pos = 0; pos < text.size();) {
        segments.push_back(NextSegment(text, pos));
        pos = segments.back().end;
    }
    auto fits = [&](size_t begin, size_t end) { return measure(text.substr(begin, end - begin)) <= maxWidth; };
    size_t last = segments.size();
    while (last > 0) {
        size_t first = last - 1;
        size_t end = segments[first].contentEnd;
        while (first > 0 && fits(segments[first - 1].begin, end)) --first;
        lines.push_back({offset + segments[first].begin, offset + end});
        last = first;
    }
    if (segments.empty()) lines.push_back({offset, offset});
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::Wrap(std::string_view text, int maxWidth, const Measure& measure) {
    if (maxWidth >= 0 && HasArabic(text)) {
        std::vector<Line> lines;
        size_t start = 0;
        for (size_t newline; (newline = text.find('\n', start)) != std::string_view::npos; start = newline + 1)
            WrapRightToLeft(text.substr(start, newline - start), start, maxWidth, measure, lines);
        WrapRightToLeft(text.substr(start), start, maxWidth, measure, lines);
        return lines;
    }
    std::vector<Line> lines;
    size_t lineStart = 0;
    size_t lineEnd = 0;
    bool lineHasContent = false;
    auto fits = [&](size_t begin, size_t end) { return maxWidth < 0 || measure(text.substr(begin, end - begin)) <= maxWidth; };

    for (size_t pos = 0; pos < text.size();) {
        Segment segment = NextSegment(text, pos);
        pos = segment.end;
        if (lineHasContent && !fits(lineStart, segment.contentEnd)) {
            lines.push_back({lineStart, lineEnd});
            lineStart = segment.begin;
            lineHasContent = false;
        }
        if (!lineHasContent && !fits(lineStart, segment.contentEnd)) {
            // a word wider than the line: break it between characters, never before a mark
            size_t at = lineStart;
            size_t chunkEnd = lineStart;
            while (at < segment.contentEnd) {
                size_t next = at;
                NextCodePoint(text, next);
                while (next < segment.contentEnd) {
                    size_t peek = next;
                    if (!IsCombiningMark(NextCodePoint(text, peek))) break;
                    next = peek;
                }
                if (chunkEnd > lineStart && !fits(lineStart, next)) {
                    lines.push_back({lineStart, chunkEnd});
                    lineStart = chunkEnd;
                }
                chunkEnd = at = next;
            }
        }
        lineEnd = segment.contentEnd;
        lineHasContent = true;
        if (segment.newline) {
            lines.push_back({lineStart, lineEnd});
            lineStart = lineEnd = segment.end;
            lineHasContent = false;
        }
    }
    if (lineHasContent || lines.empty() || (!text.empty() && text.back() == '\n')) lines.push_back({lineStart, lineEnd});
    return lines;
}

}  // namespace engine
