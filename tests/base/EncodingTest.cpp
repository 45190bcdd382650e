// Code page conversion to UTF-8: unmapped and cut-off bytes, shift states, long texts.
#include "base/Encoding.h"

#include "base/Utf8.h"

#include <gtest/gtest.h>
#include <string>

using namespace orvane;

// Checks ConvertToUtf8 against tables of bytes and their expected UTF-8, and CodeSetKnown beside
// it. One test covers damaged input and shift states, one a text whose output is twice as long as
// its input, and one a sample for each listed code page. Together they fix the rule that bytes
// without a meaning become replacement characters, while a text in an unknown code page comes back
// unchanged.
TEST(EncodingTest, ConvertToUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* codepage;
        std::string want;
    };
    // EF BF BD is U+FFFD, the replacement character. In the UTF-8 cases each bad byte gets its
    // own: the cut-off E2 82 gives two, the five-byte form five. Some literals are split because a
    // hex escape takes in every hex digit after it, so "\xFFb" would be one escape rather than a
    // byte and a letter.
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
#ifndef _WIN32
        // Wine has no ISO 2022 converter.
        {"shift state closed at the end", "\x1B$B$\"\x1B(B", "ISO-2022-JP", "\xE3\x81\x82"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = ConvertToUtf8(c.bytes, c.codepage);
        EXPECT_EQ(got, c.want);
        // As got should equal want, this also catches an expected text that was typed wrongly.
        EXPECT_TRUE(IsValidUtf8(got));
    }
}

TEST(EncodingTest, LongTextsGrowTheOutput) {
    // B3 is one byte in cp1250 and becomes the two bytes C5 82, so 100000 bytes give 200000 and an
    // output buffer sized by the input is too small.
    const std::string bytes(100000, '\xB3');
    std::string want;
    for (int i = 0; i < 100000; ++i)
        want += "\xC5\x82";
    EXPECT_EQ(ConvertToUtf8(bytes, "cp1250"), want);
}

// Every code page that files and dictionaries come in reads the same on each system (iconv on
// Linux, the system's converter on Windows), undefined and cut-off bytes included.
TEST(EncodingTest, EveryCodePageReadsAlike) {
    struct Case {
        const char* codepage;
        std::string bytes;
        std::string want;
    };
    // Samples that share a word must give the same UTF-8: cp1251, cp866, koi8-r and iso-8859-5
    // spell one Russian word in four different ways. In shift_jis and uhc the second byte of a
    // pair can be ASCII, as in 96 7B, where "{" belongs to the character. The last four cases hold
    // bytes the page leaves undefined (81, 98) and lead bytes without their second byte; each
    // gives one replacement character.
    const Case cases[] = {
        {"cp1250", "Za\xBF\xF3\xB3\xE6", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"},
        {"cp1251", "\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"cp1252", "D\xE9j\xE0", "D\xC3\xA9j\xC3\xA0"},
        {"cp1253", "\xCA\xE1\xEB\xDE", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xAE"},
        {"cp1254",
         "\xDE"
         "eker",
         "\xC5\x9E"
         "eker"},
        {"cp1255", "\xF9\xEC\xE5\xED", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        {"cp1256", "\xE3\xD1\xCD\xC8\xC7", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"},
        {"cp1257", "\xC0\xFEuolas", "\xC4\x84\xC5\xBEuolas"},
        {"cp1258", "\xD0\xE0", "\xC4\x90\xC3\xA0"},
        {"windows-1252", "D\xE9j\xE0", "D\xC3\xA9j\xC3\xA0"},
        {"cp866", "\x8F\xE0\xA8\xA2\xA5\xE2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"cp850", "D\x82j\x85", "D\xC3\xA9j\xC3\xA0"},
        {"koi8-r", "\xF0\xD2\xC9\xD7\xC5\xD4", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"iso-8859-1", "D\xE9j\xE0", "D\xC3\xA9j\xC3\xA0"},
        {"iso-8859-2", "Za\xBF\xF3\xB3\xE6", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87"},
        {"iso-8859-5", "\xBF\xE0\xD8\xD2\xD5\xE2",
         "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"iso-8859-7", "\xCA\xE1\xEB\xDE", "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xAE"},
        {"iso-8859-9",
         "\xDE"
         "eker",
         "\xC5\x9E"
         "eker"},
        {"iso-8859-15", "\xA4uro", "\xE2\x82\xACuro"},
        {"shift_jis", "\x93\xFA\x96{\x8C\xEA", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"euc-jp", "\xC6\xFC\xCB\xDC\xB8\xEC", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"euc-kr", "\xC7\xD1\xB1\xB9\xBE\xEE", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {"uhc",
         "\x8C"
         "c\xB9\xE6",
         "\xEB\x98\xA0\xEB\xB0\xA9"},
        {"gb18030", "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"big5", "\xA4\xA4\xA4\xE5", "\xE4\xB8\xAD\xE6\x96\x87"},

        {"cp1252",
         "a\x81"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"cp1251", "\x98", "\xEF\xBF\xBD"},
        {"shift_jis", "a\x93", "a\xEF\xBF\xBD"},
        {"gb18030", "\xD6\xD0\x81", "\xE4\xB8\xAD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.codepage) + ": " + c.bytes);
        EXPECT_TRUE(CodeSetKnown(c.codepage));
        EXPECT_EQ(ConvertToUtf8(c.bytes, c.codepage), c.want);
    }
    EXPECT_FALSE(CodeSetKnown("no-such-page"));
    // The lone E9 is returned as it came, so the result is valid UTF-8 only when the page is known
    // or the text already was.
    EXPECT_EQ(ConvertToUtf8("a\xE9", "no-such-page"), "a\xE9");
}
