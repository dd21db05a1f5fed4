#include "questions/ArabicFixer.h"

#include <vector>

#include <fribidi.h>

namespace {

// The Arabic marks written above or below letters: harakat, Quranic signs, the superscript alef.
bool IsArabicDiacritic(FriBidiChar c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

constexpr FriBidiChar kArabicIndicZero = 0x0660;
// What the shaper leaves where two letters became one ligature.
constexpr FriBidiChar kLigatureFill = 0xFEFF;

// One line in visual order, its letters shaped.
void AppendVisualLine(const std::vector<FriBidiChar>& logical, std::vector<FriBidiChar>& out) {
    if (logical.empty()) return;
    std::vector<FriBidiChar> visual(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, nullptr, nullptr)) {
        out.insert(out.end(), logical.begin(), logical.end());
        return;
    }
    for (size_t i = 0; i < logical.size(); ++i)
        if (visual[i] != kLigatureFill) out.push_back(visual[i]);
}

// Text that this routine has already prepared holds presentation forms and no plain letters.
bool AlreadyShaped(const FriBidiChar* text, FriBidiStrIndex length) {
    bool forms = false;
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        FriBidiChar c = text[i];
        if (c >= 0x0621 && c <= 0x064A) return false;
        if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC)) forms = true;
    }
    return forms;
}

}  // namespace

std::string ArabicFixer::Fix(std::string_view text) {
    if (text.empty()) return {};
    std::vector<FriBidiChar> unicode(text.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), unicode.data());
    // Shaping twice would turn the visual order back: a shaped text stays as it is.
    if (AlreadyShaped(unicode.data(), length)) return std::string(text);

    std::vector<FriBidiChar> result;
    result.reserve(static_cast<size_t>(length));
    std::vector<FriBidiChar> line;
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        FriBidiChar c = unicode[static_cast<size_t>(i)];
        if (c == '\n') {
            AppendVisualLine(line, result);
            result.push_back(c);
            line.clear();
            continue;
        }
        if (IsArabicDiacritic(c)) continue;
        if (c >= '0' && c <= '9') c = kArabicIndicZero + (c - '0');
        line.push_back(c);
    }
    AppendVisualLine(line, result);

    std::string utf8(result.size() * 4 + 1, '\0');
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, result.data(), static_cast<FriBidiStrIndex>(result.size()), utf8.data());
    utf8.resize(static_cast<size_t>(bytes));
    return utf8;
}
