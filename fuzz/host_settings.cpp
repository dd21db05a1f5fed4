// The desktop host's settings file, read at start.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "app/HostSettings.h"
#include "support/TempFolder.h"

// Puts each input in place of the settings file in one folder kept for the whole process, then
// loads it and queries the forced reachability.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    static TempFolder folder;
    (void)quiet;
    // The temporary stream closes at the semicolon, so the bytes are flushed before the load.
    std::ofstream(folder.path() / engine::HostSettings::fileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::HostSettings::LoadOrCreate(folder.path()).ForcedReachability();
    return 0;
}
