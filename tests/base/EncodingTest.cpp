// Code page conversion to UTF-8: unmapped and cut-off bytes, shift states, long texts.
#include "base/Encoding.h"

#include "base/Utf8.h"

#include <gtest/gtest.h>
#include <string>

using namespace orvane;

TEST(EncodingTest, ConvertToUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* codepage;
        std::string want;
    };
    const Case cases[] = {
        {"empty", "", "cp1250", ""},
        {"ISO 8859-2", "\xB1\xE6", "ISO-8859-2", "\xC4\x85\xC4\x87"},
        {"cut-off sequence at the end", "ab\xE2\x82", "UTF-8", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"invalid sequence inside",
         "a\xFF"
         "b",
         "UTF-8",
         "a\xEF\xBF\xBD"
         "b"},
        {"only unmapped bytes", "\x81\x83\x88", "cp1250", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"five-byte form passed on by the system decoder",
         "\xFB\x8F\x8F\x8F\x8F"
         "d",
         "UTF-8",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
         "d"},
        {"shift state closed at the end", "\x1B$B$\"\x1B(B", "ISO-2022-JP", "\xE3\x81\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = ConvertToUtf8(c.bytes, c.codepage);
        EXPECT_EQ(got, c.want);
        EXPECT_TRUE(IsValidUtf8(got));
    }
}

TEST(EncodingTest, LongTextsGrowTheOutput) {
    const std::string bytes(100000, '\xB3');
    std::string want;
    for (int i = 0; i < 100000; ++i)
        want += "\xC5\x82";
    EXPECT_EQ(ConvertToUtf8(bytes, "cp1250"), want);
}
