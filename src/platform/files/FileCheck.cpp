/*
 * Takes the length and CRC-32 of some bytes, compares them with other bytes, and turns them into
 * text and back. FromText accepts what ToText writes, so a check can be stored and later held
 * against the file read again.
 */
#include "platform/files/FileCheck.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>

namespace engine {

FileCheck FileCheck::Of(std::string_view bytes) {
    // zlib takes at most a uInt at a time.
    uLong crc = ::crc32(0L, Z_NULL, 0);
    for (std::string_view rest = bytes; !rest.empty();) {
        // Passing the running value back in gives the same CRC as one call: 3 GiB go through in
        // three parts of 1 GiB.
        const size_t part = std::min<size_t>(rest.size(), 1u << 30);
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(rest.data()), static_cast<uInt>(part));
        rest.remove_prefix(part);
    }
    return {bytes.size(), static_cast<uint32_t>(crc)};
}

bool FileCheck::Matches(std::string_view bytes) const {
    // The cheap comparison of lengths comes first and spares the CRC when they differ.
    return bytes.size() == size && Of(bytes).crc32 == crc32;
}

std::string FileCheck::ToText() const {
    // Enough for the longest text: 20 digits, the colon and 8 hex digits make 29.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, size).ptr;
    *end++ = ':';
    char hex[8];
    auto [hexEnd, error] = std::to_chars(hex, hex + sizeof hex, crc32, 16);
    // to_chars writes no leading zeros: 0x1a2b gives 4 digits, so 4 zeros go before them, and with
    // size 5 the text is "5:00001a2b".
    end = std::fill_n(end, 8 - (hexEnd - hex), '0');
    end = std::copy(hex, hexEnd, end);
    return std::string(text, end);
}

std::optional<FileCheck> FileCheck::FromText(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || text.size() - colon - 1 != 8) return std::nullopt;
    FileCheck check;
    const char* sizeEnd = text.data() + colon;
    auto parsedSize = std::from_chars(text.data(), sizeEnd, check.size);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the test of the end.
    if (parsedSize.ec != std::errc() || parsedSize.ptr != sizeEnd) return std::nullopt;
    const char* crcEnd = text.data() + text.size();
    auto parsedCrc = std::from_chars(sizeEnd + 1, crcEnd, check.crc32, 16);
    if (parsedCrc.ec != std::errc() || parsedCrc.ptr != crcEnd) return std::nullopt;
    return check;
}

}  // namespace engine
