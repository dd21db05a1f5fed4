#pragma once

#include <array>
#include <optional>
#include <string_view>

// The languages of the game; stored and passed as the text of the name.
enum class languagesEnum {
    ENGLISH = 0,
    FRENCH = 1,
    SPANISH = 2,
    RUSSIAN = 3,
    PORTUGUESE = 4,
    GERMAN = 5,
    ARABIC = 6,
    ITALIAN = 7,
    THAI = 8,
    POLISH = 9,
    SERBIAN = 10,
    CROATIAN = 11,
    CHINESE = 12,
    BULGARIAN = 13,
    TURKISH = 14,
    KOREAN = 15,
    JAPANESE = 16,
};

// The names of every language, indexed by value.
inline constexpr std::array<std::string_view, 17> languagesEnumNames{
    "ENGLISH", "FRENCH",  "SPANISH",  "RUSSIAN", "PORTUGUESE", "GERMAN",  "ARABIC", "ITALIAN", "THAI",
    "POLISH",  "SERBIAN", "CROATIAN", "CHINESE", "BULGARIAN",  "TURKISH", "KOREAN", "JAPANESE"};

inline constexpr std::string_view languagesEnumName(languagesEnum language) {
    return languagesEnumNames[static_cast<size_t>(language)];
}

// The language with this exact name, or nothing.
inline constexpr std::optional<languagesEnum> languagesEnumFromName(std::string_view name) {
    for (size_t i = 0; i < languagesEnumNames.size(); ++i)
        if (languagesEnumNames[i] == name) return static_cast<languagesEnum>(i);
    return std::nullopt;
}
