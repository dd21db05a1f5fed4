#include "questions/LanguageUpperCase.h"

#include <locale.h>
#include <spdlog/spdlog.h>

#include <cwctype>

#include "platform/render/Utf8.h"

namespace {

struct SpecialCase {
    std::string_view language;  // empty: every language
    char32_t lower;
    char32_t upper;
};

// Where the general mapping is wrong for a language, or would need two characters.
constexpr SpecialCase kSpecialCases[] = {
    {"TURKISH", U'i', U'\u0130'},  // i -> İ
    {"TURKISH", U'\u0131', U'I'},  // ı -> I
    {"", U'\u00df', U'\u1e9e'},    // ß -> ẞ, one slot rather than "SS"
};

// The process locale is left alone; the general mapping comes from a UTF-8 locale of its own.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        locale_t created = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!created) spdlog::error("upper case: no C.UTF-8 locale, only ASCII letters are raised");
        return created;
    }();
    return locale;
}

}  // namespace

char32_t LanguageUpperCase::ToUpper(char32_t c, std::string_view language) {
    for (const SpecialCase& special : kSpecialCases)
        if (special.lower == c && (special.language.empty() || special.language == language)) return special.upper;
    locale_t locale = UnicodeLocale();
    wint_t wide = static_cast<wint_t>(c);
    return static_cast<char32_t>(locale ? towupper_l(wide, locale) : std::towupper(wide));
}

std::string LanguageUpperCase::ToUpper(std::string_view text, std::string_view language) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) engine::AppendCodePoint(out, ToUpper(engine::NextCodePoint(text, pos), language));
    return out;
}
