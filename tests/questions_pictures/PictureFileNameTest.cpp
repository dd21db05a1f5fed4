/*
 * Checks how a question's identity becomes a picture file name: a table of identities with their
 * exact encoded names, then two properties of the finished name. Encode leaves a plain set of
 * characters alone and writes other bytes as a percent sign and two hex digits. ForQuestion is
 * tested for giving distinct identities distinct names and for keeping the joined path directly
 * inside the picture folder with a .jpg extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "questions/PictureFileName.h"

namespace {

struct NameCase {
    std::string identity;
    std::string name;
};

class PictureFileNameEncode : public testing::TestWithParam<NameCase> {};

TEST_P(PictureFileNameEncode, GivesTheName) {
    EXPECT_EQ(PictureFileName::Encode(GetParam().identity), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Identities, PictureFileNameEncode,
                         testing::Values(
                             // Ordinary identities name themselves.
                             NameCase{"guessThePicture_JSON_ID_17", "guessThePicture_JSON_ID_17"},
                             NameCase{"QA_JSON_ID_305", "QA_JSON_ID_305"},
                             NameCase{"trueFalse_JSON_ID_a.b-c", "trueFalse_JSON_ID_a.b-c"},
                             // Separators and the escape character itself.
                             NameCase{"QA_JSON_ID_../../escape", "QA_JSON_ID_..%2F..%2Fescape"},
                             NameCase{"/etc/passwd", "%2Fetc%2Fpasswd"}, NameCase{"a\\b", "a%5Cb"},
                             NameCase{"100%", "100%25"}, NameCase{"%2F", "%252F"},
                             // Names the file system gives a meaning of its own.
                             NameCase{".", "%2E"}, NameCase{"..", "%2E%2E"}, NameCase{"...", "..."},
                             // Everything else outside the plain set, byte by byte.
                             NameCase{"a b", "a%20b"}, NameCase{std::string("nul\0byte", 8), "nul%00byte"},
                             NameCase{"caf\xc3\xa9", "caf%C3%A9"}, NameCase{"x:y*z?", "x%3Ay%2Az%3F"}));

TEST(PictureFileName, DifferentIdentitiesNeverShareAFile) {
    // The list pairs identities with their own escaped forms. "a/b" becomes "a%2Fb", which is an
    // identity here too and so has to become "a%252Fb"; without escaping the percent sign both
    // would claim one file.
    const std::vector<std::string> identities{"a/b",   "a%2Fb", "a%252Fb", ".",     "%2E", "..", "%2E%2E",
                                              "..%2F", "../",   "a b",     "a%20b", "",    "%",  "%25"};
    std::set<std::string> names;
    for (const auto& identity : identities) names.insert(PictureFileName::ForQuestion(identity));
    EXPECT_EQ(names.size(), identities.size());
}

TEST(PictureFileName, EveryNameStaysInsideItsFolder) {
    const std::filesystem::path folder = "/data/QuestionImages";
    for (const std::string identity : {"..", ".", "../x", "a/../../b", "/abs", "x/..", "\\..\\.."}) {
        // Normalising resolves any ".." that survived the encoding, so an escape shows up as a
        // different parent. An unescaped "../x" would land in /data, and "/abs" would replace the
        // folder altogether, because joining with an absolute path drops the left side.
        const std::filesystem::path file =
            (folder / PictureFileName::ForQuestion(identity)).lexically_normal();
        EXPECT_EQ(file.parent_path(), folder) << identity;
        EXPECT_EQ(file.extension(), ".jpg") << identity;
    }
}

}  // namespace
