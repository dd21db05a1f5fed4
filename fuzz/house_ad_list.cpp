// The house-ad inventory as the desktop's native-ad network reads it.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/HouseAdNetwork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    engine::HouseAdNetwork::ParseList(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
