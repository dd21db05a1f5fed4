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

}  // namespace

std::vector<TextLayout::Line> TextLayout::Wrap(std::string_view text, int maxWidth, const Measure& measure) {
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
