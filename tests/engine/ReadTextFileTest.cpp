// Reading files as UTF-8 text: binary forms, byte order mark, conversion of other text.
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::TTempDir;

// Each row's bytes go into a file in a fresh folder and are read back with the row's code page;
// the returned text and the binary flag are both compared. In cp1250 the byte B3 becomes C5 82,
// while 81, which has no character there, becomes EF BF BD, the replacement character.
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
        // Starts as the opposite of the expected value, so a call that never sets the flag fails
        // the check below.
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
    // The explicit length 3 keeps the zero byte inside the path; built from a plain literal, the
    // name would end at the slash and stand for the folder itself.
    const Case cases[] = {
        {"missing", dir / "missing.dfm", "No such file or directory"},
        {"zero byte in the name", dir.Path() + std::string("/\0x", 3), "Invalid argument"},
        {"folder", dir.Path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts true so that the check after the catch proves the flag was cleared even though
        // the call threw.
        bool isBinary = true;
        try {
            ReadTextFile(c.path, isBinary, "cp1250");
            // Records the failure without leaving the test, so the remaining paths are still
            // tried.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.want);
        }
        EXPECT_FALSE(isBinary);
    }
}
