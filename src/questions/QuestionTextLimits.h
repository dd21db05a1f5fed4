#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <simdjson.h>

// The longest texts a question may hold, in UTF-8 bytes: several times the longest shipped text
// in any script, and far below what would be too long to lay out and draw.
class QuestionTextLimits {
public:
    static constexpr size_t questionBytes = 2048;
    static constexpr size_t answerBytes = 256;
    static constexpr size_t funFactBytes = 2048;
    static constexpr size_t authorBytes = 256;
    static constexpr size_t licenceBytes = 256;
    static constexpr size_t linkBytes = 2048;
    // A question's key is in its picture's file name, up to three bytes a byte when encoded: a
    // longer one could not name its file.
    static constexpr size_t keyBytes = 64;

    // A text over its limit: "question", "fun_fact", "author", "licence", "link_to_picture" or
    // "answer 2".
    struct Excess {
        std::string field;
        size_t bytes = 0;
        size_t limit = 0;
    };

    // The texts of one question over their limits, read as the game reads them.
    static std::vector<Excess> Over(const simdjson::dom::element& question);
};
