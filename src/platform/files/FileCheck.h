#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The length and CRC-32 of a file's bytes: enough to tell, when it is read again, that a file
// written without a flush to the disk came through whole.
struct FileCheck {
    uint64_t size = 0;
    uint32_t crc32 = 0;

    static FileCheck Of(std::string_view bytes);
    // Whether `bytes` are the bytes this check was taken of.
    bool Matches(std::string_view bytes) const;

    // As kept in the store: the size in decimal, ':', the CRC-32 in eight hex digits.
    std::string ToText() const;
    // Nothing for a text that is not of that form.
    static std::optional<FileCheck> FromText(std::string_view text);

    bool operator==(const FileCheck&) const = default;
};

}  // namespace engine
