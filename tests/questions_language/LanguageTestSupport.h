#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/DeveloperMode.h"
#include "questions/Language.h"
#include "questions/XmlParserController.h"
#include "support/GameHarness.h"

// The selected language and the loaded interface texts are process-wide; every test starts and
// ends without them, with no links and developer mode off.
class LanguageStateTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        Language::ForgetSelectedLanguage();
        XmlParserController::InvalidateXmlNode();
        Language::links = {};
        DeveloperMode::enabled = false;
    }
};

// Writes a packed file under a folder used as the packed root.
inline void WritePacked(const std::filesystem::path& root, const std::string& path, const std::string& text) {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
