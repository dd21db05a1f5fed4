// A downloaded picture as the game takes it: the header walk, the checks, then the decode.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/media/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    (void)quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::Picture::ReadHeader(bytes);
    if (engine::Picture::Acceptable(bytes, "fuzzed picture"))
        engine::Picture::Decode(bytes, "fuzzed picture");
    return 0;
}
