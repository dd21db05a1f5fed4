/*
 * Rewrites digits by handing the whole text to ICU as UTF-16 and converting the result back to
 * UTF-8.
 */
#include "platform/engine/ArabicIndicDigits.h"

#include <spdlog/spdlog.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>

namespace engine {

std::string ArabicIndicDigits::In(std::string_view text) {
    // Text without ASCII digits has nothing to shape and skips both conversions.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(text);
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unicode.length();
    icu::UnicodeString shaped;
    // Each digit is replaced by one UTF-16 unit, so a buffer of the source's length is enough.
    char16_t* buffer = shaped.getBuffer(length);
    int32_t written = u_shapeArabic(unicode.getBuffer(), length, buffer, length,
                                    U_SHAPE_DIGITS_ALEN2AN_INIT_AL | U_SHAPE_DIGIT_TYPE_AN, &status);
    // The string cannot be used until its buffer is released with the final length.
    shaped.releaseBuffer(U_SUCCESS(status) ? written : 0);
    if (U_FAILURE(status)) {
        spdlog::warn("digits: cannot shape a text of {} bytes: {}", text.size(), u_errorName(status));
        return std::string(text);
    }
    std::string out;
    shaped.toUTF8String(out);
    return out;
}

}  // namespace engine
