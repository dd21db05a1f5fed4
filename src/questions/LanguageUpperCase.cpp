#include "questions/LanguageUpperCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <utility>

#include "platform/render/Utf8.h"

namespace {

// The ICU locale of each language of the game; the root locale for any other name.
constexpr std::pair<std::string_view, const char*> kLocales[] = {
    {"ENGLISH", "en"}, {"FRENCH", "fr"},   {"SPANISH", "es"}, {"RUSSIAN", "ru"},   {"PORTUGUESE", "pt"},
    {"GERMAN", "de"},  {"ARABIC", "ar"},   {"ITALIAN", "it"}, {"THAI", "th"},      {"POLISH", "pl"},
    {"SERBIAN", "sr"}, {"CROATIAN", "hr"}, {"CHINESE", "zh"}, {"BULGARIAN", "bg"}, {"TURKISH", "tr"},
    {"KOREAN", "ko"},  {"JAPANESE", "ja"},
};

icu::Locale LocaleOf(std::string_view language) {
    for (const auto& [name, locale] : kLocales)
        if (name == language) return icu::Locale(locale);
    return icu::Locale::getRoot();
}

char32_t Upper(char32_t c, const icu::Locale& locale) {
    // ICU raises ß to "SS"; the grid needs one slot, so it takes the capital ẞ.
    if (c == U'\u00df') return U'\u1e9e';
    // The locale's full mapping (Turkish i -> İ) where it gives one character, else the simple one.
    icu::UnicodeString upper(static_cast<UChar32>(c));
    upper.toUpper(locale);
    if (upper.countChar32() == 1) return static_cast<char32_t>(upper.char32At(0));
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

}  // namespace

char32_t LanguageUpperCase::ToUpper(char32_t c, std::string_view language) {
    return Upper(c, LocaleOf(language));
}

std::string LanguageUpperCase::ToUpper(std::string_view text, std::string_view language) {
    const icu::Locale locale = LocaleOf(language);
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        engine::AppendCodePoint(out, Upper(engine::NextCodePoint(text, pos), locale));
    return out;
}
