/*
 * Copies texts into blocks of characters and hands out views of the copies. Keep adds up the
 * lengths, takes that room from Reserve and copies the parts in. A block is not moved or resized
 * once allocated, so views stay valid until Clear even when the list of blocks grows.
 */
#include "questions/QuestionTexts.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "questions/JsonValueReader.h"

std::string_view QuestionTexts::Keep(std::string_view text) {
    return Keep({text});
}

std::string_view QuestionTexts::Keep(std::initializer_list<std::string_view> parts) {
    const size_t bytes = std::accumulate(parts.begin(), parts.end(), size_t{0},
                                         [](size_t sum, std::string_view part) { return sum + part.size(); });
    // An empty text takes no room, and its view has a null data pointer.
    if (bytes == 0) return {};
    char* const kept = Reserve(bytes);
    char* at = kept;
    for (const std::string_view part : parts) at = std::copy(part.begin(), part.end(), at);
    return {kept, bytes};
}

std::string_view QuestionTexts::KeepText(const std::optional<simdjson::dom::element>& value) {
    std::string_view text;
    if (value && value->get_string().get(text) == simdjson::SUCCESS) return Keep(text);
    return Keep(JsonValueReader::Text(value));
}

void QuestionTexts::Clear() {
    blocks_.clear();
    // Reset with the blocks, or Reserve would hand out room in freed memory.
    free_ = nullptr;
    left_ = 0;
}

char* QuestionTexts::Reserve(size_t bytes) {
    if (bytes > left_) {
        // A text longer than a block takes one of its own; the current block stays in use.
        const size_t size = std::max(bytes, blockBytes);
        // Left unset: it is written over at once.
        std::unique_ptr<char[]> block(new char[size]);
        char* const start = block.get();
        if (size > blockBytes) {
            blocks_.insert(blocks_.begin(), std::move(block));
            return start;
        }
        blocks_.push_back(std::move(block));
        free_ = start;
        // Room left in the former block is given up. With 100 bytes left, a text of 150 starts a
        // block of 262144 bytes and leaves 261994.
        left_ = size;
    }
    char* const kept = free_;
    free_ += bytes;
    left_ -= bytes;
    return kept;
}
