#include <gtest/gtest.h>

#include <string>

#include "foundation/ContentAddresses.h"
#include "platform/files/PackedFiles.h"
#include "platform/store/Store.h"
#include "questions/JsonController.h"
#include "questions/Language.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace {

class QuestionFileCopies : public ::testing::Test {
protected:
    GameHarness game{GameHarness::Options{.packedRoot = TT_TEST_FIXTURES "/questions/packed"}};
    engine::Store& store() { return game.engine().store(); }
    std::string Packed(const std::string& language) {
        return *game.engine().packedFiles().LoadTextResource("Json_files/" + language + "_questions");
    }
};

TEST_F(QuestionFileCopies, CacheKeyIsTheLanguageAndJson) {
    EXPECT_EQ(JsonController::returnKeyForJson("FRENCH"), "FRENCH_JSON");
}

TEST_F(QuestionFileCopies, CachedCopyWinsOverThePackedOne) {
    JsonController::StoreJsonInMemory("FRENCH", "{\"schedule\": []}");
    EXPECT_EQ(store().DirtyCount(), 0u);
    EXPECT_EQ(JsonController::GetJsonFromMemory("FRENCH"), "{\"schedule\": []}");
}

TEST_F(QuestionFileCopies, FirstUseSeedsTheCacheFromThePackedCopy) {
    struct {
        const char* language;
        const char* packedAs;
    } cases[] = {
        {"FRENCH", "FRENCH"}, {"ENGLISH", "ENGLISH"}, {"TURKISH", "ENGLISH"}, {"KLINGON", "ENGLISH"}};
    for (const auto& c : cases) {
        const std::string text = JsonController::GetJsonFromMemory(c.language);
        EXPECT_EQ(text, Packed(c.packedAs)) << c.language;
        EXPECT_EQ(store().GetString(std::string(c.language) + "_JSON"), text) << "stored under its own key";
        EXPECT_EQ(store().DirtyCount(), 0u);
    }
}

// Each language fetches its own file; a language without an address fetches the English one.
TEST_F(QuestionFileCopies, DownloadAddressIsTheLanguagesOwnOrElseTheEnglishOne) {
    ContentAddresses& addresses = ContentAddresses::Current();
    const ContentAddresses kept = addresses;
    addresses.questionFiles = {
        {"ENGLISH", "http://host/en"}, {"TURKISH", "http://host/tr"}, {"THAI", "http://host/th"}};
    for (const auto& [language, address] :
         {std::pair{"TURKISH", "http://host/tr"}, std::pair{"THAI", "http://host/th"},
          std::pair{"ENGLISH", "http://host/en"}, std::pair{"FRENCH", "http://host/en"},
          std::pair{"KLINGON", "http://host/en"}}) {
        Language::StoreSelectedLanguage(language);
        EXPECT_EQ(JsonController::ReturnLinkForJson(), address) << language;
    }
    addresses = kept;
}

TEST(QuestionFileCopiesWithoutPackedFiles, NothingPackedGivesNothingAndCachesNothing) {
    TempFolder empty;
    GameHarness game{GameHarness::Options{.packedRoot = empty.path().string()}};
    EXPECT_EQ(JsonController::GetJsonFromMemory("ENGLISH"), "");
    EXPECT_FALSE(game.engine().store().HasKey("ENGLISH_JSON"));
}

}  // namespace
