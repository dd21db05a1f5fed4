#include <gtest/gtest.h>
#include <simdjson.h>

#include <string>

#include "app/JsonText.h"

namespace {

// What the desktop host writes into its JSON lines is valid JSON whatever the text holds.
TEST(JsonText, QuotesAnyTextIntoValidJson) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"line\nbreak\ttab\x01", R"("line\nbreak\ttab\u0001")"},
        {"Şehir 東京 مرحبا", "\"Şehir 東京 مرحبا\""},
        // Bytes that are no UTF-8 become U+FFFD instead of breaking the line.
        {"bad \xff\xfe end", "\"bad \xEF\xBF\xBD\xEF\xBF\xBD end\""},
        {"cut \xE6\x9D", "\"cut \xEF\xBF\xBD\""},
        {"", R"("")"},
    };
    simdjson::dom::parser parser;
    for (const Case& c : cases) {
        const std::string quoted = engine::JsonText::Quote(c.text);
        EXPECT_EQ(quoted, c.quoted);
        EXPECT_EQ(parser.parse(quoted).error(), simdjson::SUCCESS) << quoted;
    }
}

TEST(JsonText, WritesHostValuesAsTheirJsonTypes) {
    EXPECT_EQ(engine::JsonText::Value(engine::HostValue{std::string("a")}), R"("a")");
    EXPECT_EQ(engine::JsonText::Value(engine::HostValue{int32_t{-7}}), "-7");
    EXPECT_EQ(engine::JsonText::Value(engine::HostValue{int64_t{9007199254740993}}), "9007199254740993");
    EXPECT_EQ(engine::JsonText::Value(engine::HostValue{true}), "true");
}

}  // namespace
