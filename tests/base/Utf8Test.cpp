// The strict UTF-8 test.
#include "base/Utf8.h"

#include <gtest/gtest.h>
#include <string>

using namespace orvane;

TEST(Utf8Test, IsValidUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        bool want;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII with zero byte", std::string("a\0b", 3), true},
        {"two bytes", "\xC2\xA9", true},
        {"lone continuation", "a\x80", false},
        {"continuations only", "\xB3\xB9", false},
        {"C0 overlong", "\xC0\x80", false},
        {"C1 overlong", "\xC1\xBF", false},
        {"two bytes cut off", "a\xC2", false},
        {"E0 overlong", "\xE0\x9F\xBF", false},
        {"E0 lowest", "\xE0\xA0\x80", true},
        {"surrogate", "\xED\xA0\x80", false},
        {"below surrogates", "\xED\x9F\xBF", true},
        {"three bytes cut off", "\xE2\x82", false},
        {"three bytes, bad second", "\xE2\x41\x82", false},
        {"F0 overlong", "\xF0\x8F\xBF\xBF", false},
        {"F0 lowest", "\xF0\x90\x80\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"four bytes cut off", "\xF0\x9F\x98", false},
        {"F5", "\xF5\x80\x80\x80", false},
        {"F8", "\xF8\x88\x80\x80\x80", false},
        {"FF", "\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.want);
    }
    // ASCII runs are passed over in blocks: a bad byte or a good sequence is still seen at
    // every place in and after a run, and at the end of the text.
    for (size_t before = 0; before <= 20; ++before) {
        for (size_t after : {0, 1, 7, 8, 9}) {
            SCOPED_TRACE(testing::Message() << before << " + " << after);
            const std::string ascii(before, 'a'), tail(after, 'z');
            EXPECT_FALSE(IsValidUtf8(ascii + "\xFF" + tail));
            EXPECT_FALSE(IsValidUtf8(ascii + "\xC2" + tail));
            EXPECT_TRUE(IsValidUtf8(ascii + "\xC2\xA9" + tail));
        }
    }
}

TEST(Utf8Test, IsNotText) {
    std::string binary;
    for (int i = 1; i < 256; ++i)
        binary.push_back(static_cast<char>(i * 7));
    const std::string code = "int main() {\n\treturn 0; // done\r\n}\n";
    struct Case {
        const char* name;
        std::string bytes;
        bool want;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"C source", code, false},
        {"legacy code page", "// \xE8\xF1\xEF\xF0\xE0\xE2\xE8\xF2\xFC\n" + code, false},
        {"old editor's end mark", code + "\x1A", false},
        {"UTF-16 with its mark", std::string("\xFF\xFEi\0n\0t\0", 8), false},
        {"one NUL", code + std::string(1, '\0') + code, true},
        {"bytes of every value", binary + binary, true},
        {"control characters", std::string(30, '\x01') + code + code, true},
        {"undecodable with a few controls", "\x02\x02" + std::string(60, '\x90'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNotText(c.bytes), c.want);
    }
}
