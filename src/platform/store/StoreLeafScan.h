#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Reads the store's rows straight from the table leaf pages of its file, as the pages lie, without
// walking its trees: for a file whose tree cannot be walked (a root page overwritten). Every cell
// that is a record of a text key and an integer or text value counts as a row, wherever its page
// hangs, and so is every value of a record of the questions table, under its key; the file is
// hostile input, and nothing outside its bytes is read.
class StoreLeafScan {
public:
    struct Row {
        int64_t rowid = 0;
        std::string key;
        std::variant<int64_t, std::string> value;
    };

    // The rows of a file's bytes, page by page, with the page size its header gives; when the
    // header is lost, with the page size that finds the most rows.
    static std::vector<Row> Rows(std::string_view file);
    // The rows with one page size, and `reserved` bytes kept at the end of each page.
    static std::vector<Row> Rows(std::string_view file, uint32_t pageSize, uint32_t reserved);
};

}  // namespace engine
