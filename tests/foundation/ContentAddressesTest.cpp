/*
 * Checks how a set of content addresses is parsed from JSON and moved together to another base.
 * The base is first cut out of single addresses, then a parsed set is rebased, and finally
 * unusable bases are refused. The packed text is shared by the last two tests, and each parses its
 * own copy, so a replaced base never carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/ContentAddresses.h"

namespace {

const std::string kPacked = R"({
  "questionFiles": {"ENGLISH": "http://127.0.0.1:8765/Json_files/ENGLISH_questions.json",
                    "FRENCH": "http://127.0.0.1:8765/Json_files/FRENCH_questions.json"},
  "geolocation": "http://127.0.0.1:8765/geo/json",
  "pictureHost": "http://127.0.0.1:8765/pictures/",
  "profiles": "http://127.0.0.1:8765/profiles/",
  "nativeAds": "http://127.0.0.1:8765/ads/ads.json"
})";

TEST(ContentAddresses, TheBaseIsTheSchemeAndHostOfAWebAddress) {
    using Case = std::pair<const char*, const char*>;
    // The port belongs to the base, while a path or a query ends it. An address with another
    // scheme, no scheme or no host gives an empty base, and the failing address is printed.
    for (const auto& [address, base] :
         {Case{"http://127.0.0.1:8765/pictures/", "http://127.0.0.1:8765"},
          Case{"https://cdn.example.org/trivia/x.json", "https://cdn.example.org"},
          Case{"https://cdn.example.org", "https://cdn.example.org"},
          Case{"http://host?query", "http://host"}, Case{"http://", ""}, Case{"ftp://host/a", ""},
          Case{"file:///etc/passwd", ""}, Case{"127.0.0.1:8765/a", ""}, Case{"", ""}})
        EXPECT_EQ(ContentAddresses::BaseOf(address), base) << address;
}

TEST(ContentAddresses, ANewBaseMovesEveryAddressAndTheQuestionFilesPictureLinks) {
    ContentAddresses addresses = ContentAddresses::Parse(kPacked);
    EXPECT_EQ(addresses.nativeAds, "http://127.0.0.1:8765/ads/ads.json");
    const std::string link = "http://127.0.0.1:8765/pictures/s1600/QA_JSON_ID_1.jpg";
    EXPECT_EQ(addresses.Rebased(link), link) << "as packed, nothing moves";

    // The new base has a path and a trailing slash. The path is kept and the slash is not doubled,
    // so the geolocation becomes the trivia path followed by geo/json.
    ASSERT_TRUE(addresses.ReplaceBase("https://cdn.example.org/trivia/"));
    EXPECT_EQ(addresses.questionFiles.at("FRENCH"),
              "https://cdn.example.org/trivia/Json_files/FRENCH_questions.json");
    EXPECT_EQ(addresses.geolocation, "https://cdn.example.org/trivia/geo/json");
    EXPECT_EQ(addresses.pictureHost, "https://cdn.example.org/trivia/pictures/");
    EXPECT_EQ(addresses.profiles, "https://cdn.example.org/trivia/profiles/");
    EXPECT_EQ(addresses.nativeAds, "https://cdn.example.org/trivia/ads/ads.json");
    EXPECT_EQ(addresses.Rebased(link), "https://cdn.example.org/trivia/pictures/s1600/QA_JSON_ID_1.jpg");
    // Links elsewhere, or at another port of the same host, stay where they are.
    for (const char* other :
         {"https://images.example.com/a.jpg", "http://127.0.0.1:87650/pictures/a.jpg", ""})
        EXPECT_EQ(addresses.Rebased(other), other);
}

// A refused base must leave the set as it was, so one address is compared again after each
// attempt.
TEST(ContentAddresses, ABaseThatIsNoWebAddressChangesNothing) {
    ContentAddresses addresses = ContentAddresses::Parse(kPacked);
    for (const char* bad : {"ftp://example.org", "example.org", "", "javascript:alert(1)"}) {
        EXPECT_FALSE(addresses.ReplaceBase(bad)) << bad;
        EXPECT_EQ(addresses.geolocation, "http://127.0.0.1:8765/geo/json");
    }
}

}  // namespace
