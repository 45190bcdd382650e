// Reading files as UTF-8 text: binary forms, byte order mark, the UTF-8 test and code page
// conversion.
#include "base/Encoding.h"
#include "base/Utf8.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::TTempDir;

TEST(ReadTextFileTest, Contents) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* codepage;
        std::string want;
        bool wantBinary;
    };
    const Case cases[] = {
        {"plain text with line ends", "a\r\nb\n", "cp1250", "a\r\nb\n", false},
        {"empty file", "", "cp1250", "", false},
        {"byte order mark only", "\xEF\xBB\xBF", "cp1250", "", false},
        {"byte order mark dropped", "\xEF\xBB\xBFx\xC5\x82", "cp1250", "x\xC5\x82", false},
        {"valid UTF-8 unchanged",
         "B\xC5\x82\xC4\x85"
         "d \xE2\x82\xAC \xF0\x9F\x98\x80",
         "cp1250",
         "B\xC5\x82\xC4\x85"
         "d \xE2\x82\xAC \xF0\x9F\x98\x80",
         false},
        {"cp1250 converted",
         "B\xB3\xB9"
         "d",
         "cp1250",
         "B\xC5\x82\xC4\x85"
         "d",
         false},
        {"cp1252 converted", "caf\xE9 \x80", "CP1252", "caf\xC3\xA9 \xE2\x82\xAC", false},
        {"unmapped byte marked", "a\x81z\xB3", "cp1250", "a\xEF\xBF\xBDz\xC5\x82", false},
        {"unknown code page leaves bytes",
         "B\xB3\xB9"
         "d",
         "no-such-codepage",
         "B\xB3\xB9"
         "d",
         false},
        {"empty code page name is unknown", "B\xB3", "", "B\xB3", false},
        {"bare binary form", std::string("TPF0\x06TForm1", 11), "cp1250", "", true},
        {"binary form behind resource header", test::BinaryDfmBytes(), "cp1250", "", true},
        {"TPF0 later in a text", "object TPF0", "cp1250", "object TPF0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        bool isBinary = !c.wantBinary;
        EXPECT_EQ(ReadTextFile(dir.Write("f.txt", c.bytes), isBinary, c.codepage), c.want);
        EXPECT_EQ(isBinary, c.wantBinary);
    }
}

TEST(ReadTextFileTest, UnreadableFilesThrowTheSystemMessage) {
    TTempDir dir;
    struct Case {
        const char* name;
        std::string path;
        const char* want;
    };
    const Case cases[] = {
        {"missing", dir / "missing.dfm", "No such file or directory"},
        {"zero byte in the name", dir.Path() + std::string("/\0x", 3), "Invalid argument"},
        {"folder", dir.Path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool isBinary = true;
        try {
            ReadTextFile(c.path, isBinary, "cp1250");
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.want);
        }
        EXPECT_FALSE(isBinary);
    }
}

TEST(ReadTextFileTest, IsValidUtf8) {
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
}

TEST(ReadTextFileTest, ConvertToUtf8) {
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

TEST(ReadTextFileTest, LongTextsGrowTheOutput) {
    const std::string bytes(100000, '\xB3');
    std::string want;
    for (int i = 0; i < 100000; ++i)
        want += "\xC5\x82";
    EXPECT_EQ(ConvertToUtf8(bytes, "cp1250"), want);
}
