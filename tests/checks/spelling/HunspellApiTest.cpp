// The run-time Hunspell binding: library look-up, dictionary pairs, encodings, suggestions.
#include "checks/spelling/HunspellApi.h"

#include "checks/spelling/TinyDictionaries.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using namespace orvane;
using orvane::test::WriteBytes;

namespace {

// Drives the run-time binding to Hunspell with real libraries and dictionaries: which library
// names are tried, which errors a bad pair raises, and how words and suggestions pass between
// UTF-8 and a dictionary's own encoding. The fixture writes its tiny dictionaries once for the
// whole suite and Open builds a THunspell on them, while the English test reads its pair from
// BinDict. The table of library names is shared by all tests, so it is put back after each one.
const std::string BinDict = std::string(ORVANE_BIN_DIR) + "/dict/";

// The message of the EHunspellError that make() raises, or "" when it raises none.
std::string ErrorOf(const std::function<void()>& make) {
    // Only EHunspellError is turned into text; an exception of another type passes through and
    // fails the test. The message is copied into the returned string before the exception object
    // is gone.
    try {
        make();
    } catch (const EHunspellError& e) {
        return e.what();
    }
    return "";
}

class HunspellApiTest : public ::testing::Test {
protected:
    // Runs once, before the first test and before a fixture object exists, which is why it and
    // Folder are static. The tests share the folder, so none may change the files in it.
    static void SetUpTestSuite() { Folder = orvane::test::WriteTinyDictionaries(); }
    // Every test leaves the real library table in force.
    void TearDown() override { SetHunspellLibraryNames(DefaultHunspellLibraryNames()); }
    // Uses the file name as the language too. A failure comes out as an EHunspellError, which
    // ErrorOf can catch.
    static std::unique_ptr<THunspell> Open(const std::string& name) {
        return std::make_unique<THunspell>(Folder + "/" + name + ".aff",
                                           Folder + "/" + name + ".dic", name);
    }
    static inline std::string Folder;
};

} // namespace

TEST_F(HunspellApiTest, LibraryTableInOrder) {
    // The order is part of the check, because the first name that loads decides which library is
    // used.
    EXPECT_THAT(DefaultHunspellLibraryNames(),
                ::testing::ElementsAre("libhunspell-1.7.so.0", "libhunspell-1.6.so.0",
                                       "libhunspell-1.7.so", "libhunspell.so",
                                       "libhunspell-1.7-0.dll", "libhunspell.dll"));
    EXPECT_TRUE(HunspellAvailable());
}

TEST_F(HunspellApiTest, UnavailableLibraries) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"no such library", {"libdoesnotexist.so"}},
        // libm loads but has no Hunspell_create: the real library after it is never tried.
        {"library without the functions", {"libm.so.6", "libhunspell-1.7.so.0"}},
        {"empty table", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetHunspellLibraryNames(c.names);
        EXPECT_FALSE(HunspellAvailable());
        // The repeated question makes sure that a failed search gives the same answer the second
        // time.
        EXPECT_FALSE(HunspellAvailable());
        EXPECT_EQ(ErrorOf([] { Open("tiny_utf8"); }), "libhunspell not found");
    }
#ifdef _WIN32
    const std::string real = "libhunspell-1.7-0.dll"; // the name of the linked library
#else
    const std::string real = "libhunspell-1.7.so.0";
#endif
    // Setting new names must also forget the failures of the rows above, or the real library would
    // not be looked for again.
    SetHunspellLibraryNames({"libdoesnotexist.so", real});
    EXPECT_TRUE(HunspellAvailable()) << "names that fail to load are passed over";
}

TEST_F(HunspellApiTest, MissingDictionaryFiles) {
    const std::string dir = orvane::test::MakeTempFolder() + "/";
    WriteBytes(dir + "onlyaff.aff", "SET UTF-8\n");
    WriteBytes(dir + "onlydic.dic", "1\nword\n");
    struct Case {
        const char* name;
        std::string aff, dic;
    };
    const Case cases[] = {
        {".dic missing", dir + "onlyaff.aff", dir + "onlyaff.dic"},
        {".aff missing", dir + "onlydic.aff", dir + "onlydic.dic"},
        {"both missing", dir + "none.aff", dir + "none.dic"},
        {"folder instead of files", dir, dir},
        {"empty paths", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message names the .dic path even when only the .aff is missing. With empty paths
        // nothing follows the colon and blank.
        EXPECT_EQ(ErrorOf([&] { THunspell h(c.aff, c.dic, "xx"); }),
                  "Dictionary files not found: " + c.dic);
    }
}

TEST_F(HunspellApiTest, RealEnglishDictionary) {
    THunspell en(BinDict + "en_US.aff", BinDict + "en_US.dic", "en_US");
    EXPECT_NE(en.Handle, nullptr);
    EXPECT_EQ(en.Language, "en_US");
    EXPECT_EQ(en.Encoding, "utf-8");
    struct Case {
        const char* word;
        bool want;
    };
    const Case cases[] = {{"hello", true},    {"colors", true}, {"don't", true}, {"helo", false},
                          {"recieve", false}, {"", true}}; // nothing to reject in an empty word
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(en.Spell(c.word), c.want);
    }

    std::vector<std::string> all;
    // The long list serves as the reference for the limits tried below.
    en.Suggest("recieve", all, 100);
    EXPECT_THAT(all, ::testing::Contains("receive"));
    // The loop below reads up to two entries of this list, so a shorter one has to end the test
    // here.
    ASSERT_GE(all.size(), 2u);
    for (int max : {0, -1, 1, 2}) {
        SCOPED_TRACE(max);
        std::vector<std::string> list = {"kept"};
        en.Suggest("recieve", list, max);
        std::vector<std::string> want = {"kept"};
        // Suggest appends, so "kept" stays in front. A limit of 2 adds the first two entries of
        // the full list; 0 and -1 both add none, as std::max turns -1 into 0.
        want.insert(want.end(), all.begin(), all.begin() + std::max(max, 0));
        EXPECT_EQ(list, want);
    }
    std::vector<std::string> none;
    en.Suggest("xqzxqzxqzxqzxqz", none, 8);
    EXPECT_TRUE(none.empty());
}

TEST_F(HunspellApiTest, DictionaryInItsOwnEncoding) {
    const auto pl = Open("tiny_pl");
    EXPECT_EQ(pl->Encoding, "iso8859-2");
    // The word is passed in UTF-8 although the dictionary is in iso8859-2, so it has to be
    // converted before the look-up. Suggestions are converted back, which the check for "łódź"
    // below relies on.
    EXPECT_TRUE(pl->Spell("zażółć"));
    EXPECT_TRUE(pl->Spell("łódź"));
    EXPECT_FALSE(pl->Spell("zazolc"));
    EXPECT_FALSE(pl->Spell("hello"));
    std::vector<std::string> list;
    pl->Suggest("łodź", list, 5);
    EXPECT_THAT(list, ::testing::Contains("łódź"));

    const auto utf8 = Open("tiny_utf8");
    EXPECT_EQ(utf8->Encoding, "utf-8");
    EXPECT_TRUE(utf8->Spell("jaźń"));
    // Without this the suggestions of the Polish pair would still be in the list, since Suggest
    // only appends.
    list.clear();
    utf8->Suggest("zażółc", list, 5);
    EXPECT_THAT(list, ::testing::Contains("zażółć"));
}

TEST_F(HunspellApiTest, ConvertEncodingTable) {
    struct Case {
        const char* name;
        std::string text, from, to, want;
    };
    // Some literals are split because a hex escape swallows every hex digit after it: "\xf3d" in
    // one piece would be read as a single, too large value. A character that cannot be converted
    // gives one question mark however many bytes it has, so the three bytes e4 b8 ad become a
    // single "?". Equal or unknown encoding names return the text untouched, even when it is not
    // valid UTF-8.
    const Case cases[] = {
        {"to latin-2", "łódź", "utf-8", "iso8859-2",
         "\xb3\xf3"
         "d\xbc"},
        {"from latin-2",
         "\xb3\xf3"
         "d\xbc",
         "ISO8859-2", "UTF-8", "łódź"},
        {"same name spelt differently", "\xff", "UTF8", "utf-8", "\xff"},
        {"unknown name", "łódź", "utf-8", "no-such-code-page", "łódź"},
        {"empty name", "łódź", "utf-8", "", "łódź"},
        {"invalid byte skipped",
         "a\xff"
         "b",
         "utf-8", "iso8859-2", "a?b"},
        {"truncated sequence at the end", "ab\xc5", "utf-8", "iso8859-2", "ab?"},
        {"not in the code page",
         "a\xe4\xb8\xad"
         "b",
         "utf-8", "iso8859-2", "a?b"},
        {"windows code page as dictionaries name it", "ж", "utf-8", "Microsoft-CP1251", "\xe6"},
        {"empty text", "", "utf-8", "iso8859-2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConvertEncoding(c.text, c.from, c.to), c.want);
    }
    const std::string longText(10000, 'z');
    // The last letter takes two bytes in UTF-8 and one in iso8859-2, so 10002 bytes shrink to
    // 10001. A conversion that stopped at a full buffer would lose the end of the text.
    EXPECT_EQ(ConvertEncoding(longText + "ż", "utf-8", "iso8859-2"), longText + "\xbf");
}
