/*
 * Checks which texts are read as signed 32-bit decimals. Each table entry becomes a test of its
 * own, so a failure names a single text.
 */
#include "foundation/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// An empty value means that the text has to be refused.
struct NumberCase {
    std::string text;
    std::optional<int32_t> value;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ReadsSigned32BitDecimals) {
    EXPECT_EQ(NumberText::ParseInt32(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks around the number and leading zeros are accepted, but blanks inside it are not. Both
// limits of the range are paired with the number just beyond them: 2147483647 is read and
// 2147483648 is refused, not wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTextTest,
    ::testing::Values(
        NumberCase{"15", 15}, NumberCase{" -3 ", -3}, NumberCase{"+7", 7}, NumberCase{"\t42\n", 42},
        NumberCase{"0", 0}, NumberCase{"007", 7}, NumberCase{"2147483647", 2147483647},
        NumberCase{"-2147483648", INT32_MIN}, NumberCase{"2147483648", std::nullopt},
        NumberCase{"-2147483649", std::nullopt}, NumberCase{"99999999999999999999999", std::nullopt},
        NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt}, NumberCase{"abc", std::nullopt},
        NumberCase{"12abc", std::nullopt}, NumberCase{"1 2", std::nullopt}, NumberCase{"+", std::nullopt},
        NumberCase{"-", std::nullopt}, NumberCase{"+-5", std::nullopt}, NumberCase{"- 5", std::nullopt},
        NumberCase{"1.5", std::nullopt}, NumberCase{"0x10", std::nullopt}, NumberCase{"1e3", std::nullopt}));

}  // namespace
