/*
 * Tests a fingerprint of file contents made of a length and a CRC-32: how it is taken, compared,
 * and turned into text and back. The text form is the decimal length, a colon and eight
 * hexadecimal digits. Damaged bytes and malformed text must both be turned down.
 */
#include "platform/files/FileCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using engine::FileCheck;

TEST(FileCheck, TakesTheLengthAndTheCrc32OfTheBytes) {
    // The CRC-32 check value of the standard.
    EXPECT_EQ(FileCheck::Of("123456789"), (FileCheck{9, 0xcbf43926u}));
    EXPECT_EQ(FileCheck::Of(""), (FileCheck{0, 0}));
    EXPECT_EQ(FileCheck::Of(std::string("a\0b", 3)).size, 3u) << "a nul is a byte like any other";
}

TEST(FileCheck, MatchesOnlyTheBytesItWasTakenOf) {
    std::string bytes(40000, '\0');
    // Adding i / 256 shifts each run of 256 bytes by one, so neighbouring runs differ.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 256);
    const FileCheck check = FileCheck::Of(bytes);
    EXPECT_TRUE(check.Matches(bytes));

    std::string flipped = bytes;
    flipped[20000] = static_cast<char>(flipped[20000] ^ 0x01);
    std::string zeroedPage = bytes;
    // Keeps the length at 40000, so the CRC has to tell the difference.
    zeroedPage.replace(8192, 4096, 4096, '\0');
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut short", bytes.substr(0, bytes.size() - 1)},
        {"one bit flipped", flipped},
        {"a page of zeros", zeroedPage},
        {"longer", bytes + '\0'},
    };
    for (const auto& d : damaged) EXPECT_FALSE(check.Matches(d.bytes)) << d.name;
}

TEST(FileCheck, ReadsBackTheTextItWritesAndNothingElse) {
    for (const FileCheck check : {FileCheck{0, 0}, FileCheck{31524, 0x0009abcdu},
                                  FileCheck{16u << 20, 0xffffffffu}, FileCheck::Of("123456789")}) {
        const std::string text = check.ToText();
        EXPECT_EQ(FileCheck::FromText(text), check) << text;
    }
    EXPECT_EQ((FileCheck{31524, 0x0009abcdu}.ToText()), "31524:0009abcd");
    EXPECT_EQ(FileCheck::FromText("31524:0009ABCD"), (FileCheck{31524, 0x0009abcdu}));
    // Exactly eight digits are required: -009abcd has eight characters, but one is a sign. The
    // size in the last text does not fit 64 bits.
    for (const std::string_view text :
         {"", "31524", "31524:", ":0009abcd", "31524:9abcd", "31524:0009abcde", "31524:0009abcg",
          "-1:0009abcd", "+1:0009abcd", "1x:0009abcd", "31524:-009abcd", "31524 0009abcd",
          "99999999999999999999999:0009abcd"})
        EXPECT_EQ(FileCheck::FromText(text), std::nullopt) << text;
}

}  // namespace
