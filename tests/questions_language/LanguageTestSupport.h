#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/DeveloperMode.h"
#include "foundation/ShellLinks.h"
#include "platform/engine/ProcessState.h"
#include "platform/render/Utf8.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "support/GameHarness.h"

// The selected language, the loaded interface texts, the links and developer mode are
// process-wide; every test starts and ends with all the game's process-wide state reset.
class LanguageStateTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() { engine::ProcessState::ResetAll(); }
};

// A UTF-8 text as code points, and back.
inline std::u32string CodePoints(const std::string& utf8) {
    std::u32string out;
    for (size_t pos = 0; pos < utf8.size();) out.push_back(engine::NextCodePoint(utf8, pos));
    return out;
}
inline std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) engine::AppendCodePoint(out, c);
    return out;
}

// Writes a packed file under a folder used as the packed root.
inline void WritePacked(const std::filesystem::path& root, const std::string& path, const std::string& text) {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
