// A damaged store file as its leaf pages are read for rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/StoreLeafScan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::StoreLeafScan::Rows(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
