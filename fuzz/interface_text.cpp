// An interface-text document as the game reads it: every text by its number, and the Arabic
// digit shaping of each.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "questions/XmlParserController.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

// The packed root holds only the document under test, read again for every input.
struct Documents {
    TempFolder packed;
    std::filesystem::path english = packed.path() / "Localization/Interface/ENGLISH.xml";
    GameHarness game{GameHarness::Options{.packedRoot = packed.path().string()}};

    Documents() {
        std::filesystem::create_directories(english.parent_path());
        std::ofstream(english) << "<r/>";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (spdlog::set_level(spdlog::level::off), true);
    static Documents documents;
    (void)quiet;

    std::ofstream(documents.english, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    XmlParserController::InvalidateXmlNode();
    for (int index = -1; index < 40; ++index) {
        const std::string text = XmlParserController::ReturnLocalizedText(index, false);
        XmlParserController::FixArabic(text);
    }
    return 0;
}
