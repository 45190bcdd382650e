// The strict UTF-8 test.
#include "base/Utf8.h"

#include <gtest/gtest.h>
#include <string>

using namespace orvane;

// Checks IsValidUtf8 first on single sequences at the edges of what UTF-8 allows, then on good and
// bad bytes set at many offsets in ASCII text, where a check that works in blocks could miss them.
TEST(Utf8Test, IsValidUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        bool want;
    };
    // Many cases stand in pairs on both sides of a limit: E0 9F BF would be U+07FF, which fits in
    // two bytes, while E0 A0 80 is U+0800; ED 9F BF is U+D7FF, the last before the surrogates; F4
    // 90 80 80 would be U+110000, one too many.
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
            // C2 needs a continuation byte; "z" is none, and with an empty tail the text ends
            // there.
            EXPECT_FALSE(IsValidUtf8(ascii + "\xC2" + tail));
            EXPECT_TRUE(IsValidUtf8(ascii + "\xC2\xA9" + tail));
        }
    }
}
