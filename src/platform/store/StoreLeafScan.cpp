#include "platform/store/StoreLeafScan.h"

#include <cstring>
#include <optional>
#include <unordered_set>
#include <variant>

#include "platform/store/StoreQuestionKey.h"

namespace engine {

namespace {

constexpr unsigned char tableLeaf = 0x0D;
constexpr size_t headerBytes = 100;  // the file header, at the start of page 1
constexpr char headerMagic[] = "SQLite format 3";

// Bytes of the file read with every bound checked; a read past the end gives nothing.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    size_t size() const { return bytes_.size(); }
    std::optional<uint32_t> U8(size_t at) const {
        if (at >= bytes_.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes_[at]);
    }
    std::optional<uint32_t> U16(size_t at) const {
        if (at + 2 > bytes_.size() || at + 2 < at) return std::nullopt;
        return (*U8(at) << 8) | *U8(at + 1);
    }
    std::optional<uint32_t> U32(size_t at) const {
        if (at + 4 > bytes_.size() || at + 4 < at) return std::nullopt;
        return (*U16(at) << 16) | *U16(at + 2);
    }
    // A variable-length integer of the format: up to nine bytes, big-endian, seven bits a byte
    // but all eight in the ninth. `at` moves past it.
    std::optional<uint64_t> Varint(size_t& at, size_t end) const {
        uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= end || at >= bytes_.size()) return std::nullopt;
            const uint32_t byte = *U8(at++);
            if (i == 8) return (value << 8) | byte;
            value = (value << 7) | (byte & 0x7f);
            if ((byte & 0x80) == 0) return value;
        }
        return value;
    }
    std::string_view View(size_t at, size_t length) const {
        if (at > bytes_.size() || length > bytes_.size() - at) return {};
        return bytes_.substr(at, length);
    }

private:
    std::string_view bytes_;
};

class Scanner {
public:
    Scanner(std::string_view file, uint32_t pageSize, uint32_t reserved)
        : file_(file), pageSize_(pageSize), usable_(pageSize - reserved), pages_(file.size() / pageSize) {}

    std::vector<StoreLeafScan::Row> Run() {
        std::vector<StoreLeafScan::Row> rows;
        for (size_t page = 1; page <= pages_; ++page) ScanPage(page, rows);
        return rows;
    }

private:
    size_t PageStart(size_t page) const { return (page - 1) * pageSize_; }

    void ScanPage(size_t page, std::vector<StoreLeafScan::Row>& rows) {
        const size_t start = PageStart(page);
        const size_t header = start + (page == 1 ? headerBytes : 0);
        if (file_.U8(header) != tableLeaf) return;
        const auto cells = file_.U16(header + 3);
        if (!cells) return;
        for (uint32_t cell = 0; cell < *cells; ++cell) {
            const auto offset = file_.U16(header + 8 + 2 * cell);
            if (!offset || *offset >= usable_) return;
            ReadCell(start, start + *offset, rows);
        }
    }

    // The payload of a cell: the part on its page, then the overflow pages' in their chain.
    std::optional<std::string> Payload(size_t pageStart, size_t& at, uint64_t size) {
        const size_t pageEnd = pageStart + usable_;
        const uint64_t most = usable_ - 35;
        uint64_t local = size;
        if (size > most) {
            const uint64_t least = (static_cast<uint64_t>(usable_ - 12) * 32 / 255) - 23;
            local = least + (size - least) % (usable_ - 4);
            if (local > most) local = least;
        }
        if (size > static_cast<uint64_t>(pages_) * usable_) return std::nullopt;  // more than the file holds
        std::string payload(file_.View(at, static_cast<size_t>(local)));
        if (payload.size() != local || at + local > pageEnd) return std::nullopt;
        if (local == size) return payload;
        auto next = file_.U32(at + local);
        std::unordered_set<uint32_t> visited;
        while (payload.size() < size) {
            if (!next || *next == 0 || *next > pages_ || !visited.insert(*next).second) return std::nullopt;
            const size_t overflow = PageStart(*next);
            const size_t take = std::min<uint64_t>(size - payload.size(), usable_ - 4);
            const std::string_view part = file_.View(overflow + 4, take);
            if (part.size() != take) return std::nullopt;
            payload += part;
            next = file_.U32(overflow);
        }
        return payload;
    }

    void ReadCell(size_t pageStart, size_t at, std::vector<StoreLeafScan::Row>& rows) {
        const size_t pageEnd = pageStart + usable_;
        const auto size = file_.Varint(at, pageEnd);
        const auto rowid = file_.Varint(at, pageEnd);
        if (!size || !rowid) return;
        const auto payload = Payload(pageStart, at, *size);
        if (!payload) return;
        Record(*payload, static_cast<int64_t>(*rowid), rows);
    }

    // A column of a record: none (SQL NULL), an integer or a text.
    using Column = std::variant<std::monostate, int64_t, std::string>;

    // The column of serial type `type` at `body`, which moves past it; none when the type is not
    // one of ours (a real, a blob) or its bytes run past the record.
    static std::optional<Column> ReadColumn(const Bytes& record, uint64_t type, size_t& body) {
        static constexpr size_t intBytes[] = {0, 1, 2, 3, 4, 6, 8};
        const size_t left = record.size() - body;
        if (type == 0) return Column();
        if (type >= 1 && type <= 6) {
            const size_t bytes = intBytes[type];
            if (bytes > left) return std::nullopt;
            uint64_t value = (*record.U8(body) & 0x80) ? ~uint64_t{0} : 0;
            for (size_t i = 0; i < bytes; ++i) value = (value << 8) | *record.U8(body + i);
            body += bytes;
            return Column(static_cast<int64_t>(value));
        }
        if (type == 8 || type == 9) return Column(static_cast<int64_t>(type - 8));
        if (type >= 13 && type % 2 == 1) {
            const uint64_t bytes = (type - 13) / 2;
            if (bytes > left) return std::nullopt;
            Column text(std::string(record.View(body, static_cast<size_t>(bytes))));
            body += static_cast<size_t>(bytes);
            return text;
        }
        return std::nullopt;
    }

    // A record of prefs (a text key, an integer or text value) gives a row; one of the questions
    // table (a text id, then a column an ending, each empty, an integer or a text) gives a row a
    // value it holds. Any other record gives none.
    static void Record(const std::string& payload, int64_t rowid, std::vector<StoreLeafScan::Row>& rows) {
        const Bytes record(payload);
        size_t at = 0;
        const auto headerSize = record.Varint(at, payload.size());
        if (!headerSize || *headerSize > payload.size()) return;
        const size_t headerEnd = static_cast<size_t>(*headerSize);
        std::vector<uint64_t> types;
        while (at < headerEnd && types.size() <= StoreQuestionKey::columns.size()) {
            const auto type = record.Varint(at, headerEnd);
            if (!type) return;
            types.push_back(*type);
        }
        const bool prefs = types.size() == 2;
        if (at != headerEnd || (!prefs && types.size() != StoreQuestionKey::columns.size() + 1)) return;
        size_t body = headerEnd;
        std::vector<Column> columns;
        for (const uint64_t type : types) {
            auto column = ReadColumn(record, type, body);
            if (!column) return;
            columns.push_back(std::move(*column));
        }
        const auto* key = std::get_if<std::string>(&columns[0]);
        if (body != payload.size() || !key) return;
        const auto add = [&](std::string rowKey, Column& value) {
            if (auto* number = std::get_if<int64_t>(&value))
                rows.push_back({rowid, std::move(rowKey), *number});
            else if (auto* text = std::get_if<std::string>(&value))
                rows.push_back({rowid, std::move(rowKey), std::move(*text)});
        };
        if (prefs) {
            if (!std::holds_alternative<std::monostate>(columns[1])) add(*key, columns[1]);
            return;
        }
        for (size_t i = 1; i < columns.size(); ++i)
            add(*key + std::string(StoreQuestionKey::columns[i - 1].ending), columns[i]);
    }

    Bytes file_;
    uint32_t pageSize_;
    uint32_t usable_;
    size_t pages_;
};

bool ValidPageSize(uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::vector<StoreLeafScan::Row> StoreLeafScan::Rows(std::string_view file, uint32_t pageSize,
                                                    uint32_t reserved) {
    if (!ValidPageSize(pageSize) || reserved > pageSize - 480) return {};
    return Scanner(file, pageSize, reserved).Run();
}

std::vector<StoreLeafScan::Row> StoreLeafScan::Rows(std::string_view file) {
    const Bytes bytes(file);
    if (file.size() >= headerBytes && std::memcmp(file.data(), headerMagic, sizeof headerMagic) == 0) {
        const uint32_t size = *bytes.U16(16) == 1 ? 65536 : *bytes.U16(16);
        if (ValidPageSize(size)) return Rows(file, size, *bytes.U8(20));
    }
    std::vector<Row> best;
    for (uint32_t size = 512; size <= 65536; size *= 2) {
        auto rows = Rows(file, size, 0);
        if (rows.size() > best.size()) best = std::move(rows);
    }
    return best;
}

}  // namespace engine
