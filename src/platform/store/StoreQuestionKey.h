#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The per-question keys, "<question id><ending>": they live in the questions table, one row a
// question and a column an ending, while the game reads and writes them as keys like any other.
class StoreQuestionKey {
public:
    struct Column {
        std::string_view ending;
        std::string_view name;
    };
    // No ending is the end of another, so a key has at most one.
    static constexpr std::array<Column, 7> columns{{{"_questionState", "state"},
                                                    {"_questionAllreadySeen", "seen"},
                                                    {"_questionRemainingTime", "remaining_time"},
                                                    {"_questionImageState", "image_state"},
                                                    {"_questionVersion", "version"},
                                                    {"_questionImageRefused", "image_refused"},
                                                    {"_questionImageCheck", "image_check"}}};

    std::string_view id;
    size_t column = 0;

    // The question and column of `key`; none for a key of prefs.
    static std::optional<StoreQuestionKey> Of(std::string_view key) {
        for (size_t i = 0; i < columns.size(); ++i) {
            const std::string_view ending = columns[i].ending;
            if (key.size() > ending.size() && key.ends_with(ending))
                return StoreQuestionKey{key.substr(0, key.size() - ending.size()), i};
        }
        return std::nullopt;
    }
};

}  // namespace engine
