#pragma once

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Reads the code point at `pos` and moves past it; a malformed sequence reads as U+FFFD.
inline char32_t NextCodePoint(std::string_view text, size_t& pos) {
    // A code point is at most four bytes, so a window of four keeps ICU's int32_t indexes small.
    const char* at = text.data() + pos;
    int32_t length = static_cast<int32_t>(std::min<size_t>(4, text.size() - pos));
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(at, i, length, c);
    pos += static_cast<size_t>(i);
    return static_cast<char32_t>(c);
}

// Appends a code point in UTF-8; what is not a Unicode scalar value is appended as U+FFFD.
inline void AppendCodePoint(std::string& out, char32_t c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
    if (error) {
        length = 0;
        U8_APPEND_UNSAFE(bytes, length, 0xfffd);
    }
    out.append(bytes, static_cast<size_t>(length));
}

// Marks and joiners that sit on the character before them.
inline bool IsCombiningMark(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0 || c == 0x200c || c == 0x200d;
}

// Han, kana, Hangul, Bopomofo and the wide punctuation and symbols set with them (not emoji).
inline bool IsCjk(char32_t c) {
    UChar32 code = static_cast<UChar32>(c);
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(code, &status)) {
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_HANGUL:
        case USCRIPT_BOPOMOFO:
            return true;
        default:
            break;
    }
    int width = u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH);
    return (width == U_EA_WIDE || width == U_EA_FULLWIDTH) &&
           !u_hasBinaryProperty(code, UCHAR_EMOJI_PRESENTATION);
}

}  // namespace engine
