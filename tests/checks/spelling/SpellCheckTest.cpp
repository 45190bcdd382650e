// The spell checker: word rules, ignore list and caches, dictionaries, suggestions, word list.
#include "checks/spelling/SpellCheck.h"

#include "base/Paths.h"
#include "checks/spelling/HunspellApi.h"
#include "checks/spelling/TinyDictionaries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The real dictionaries, in a folder named by the build. Tests that use it need the en_US and
// en_GB files to be there, unlike the tiny dictionaries, which the fixture writes itself.
const std::string BinDict = std::string(ORVANE_BIN_DIR) + "/dict";

std::vector<std::string> UnknownOf(TSpellChecker& checker, std::string_view text,
                                   const TSpellOptions& options = {}) {
    // A fresh list for each call, so a word reported by an earlier call with the same checker is
    // reported again. What the checker itself remembers between calls is not reset.
    TUnknownWords unknown;
    checker.CheckText(text, options, unknown);
    return unknown.Items();
}

// Fills in the three options that the rule tables vary; the code-aware switches keep their
// defaults. With camelCase 0 a mixed-case word is passed over whole, with 1 it is split into parts
// that are judged one by one.
TSpellOptions Options(int minWordLength, bool skipAllCaps, int camelCase) {
    TSpellOptions o;
    o.MinWordLength = minWordLength;
    o.SkipAllCaps = skipAllCaps;
    o.CamelCase = camelCase;
    return o;
}

// Shares one folder of tiny dictionaries among its tests and undoes any change to the library
// names. Tests of pure word rules use plain TEST instead, as they load no dictionary.
class SpellCheckTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the files are written a single time and the
    // tests should treat them as read-only.
    static void SetUpTestSuite() { Folder = orvane::test::WriteTinyDictionaries(); }
    // The library names are set by a free function and outlive any checker. Without this, the name
    // of a nonexistent library set in one test would carry over to the tests run after it.
    void TearDown() override { SetHunspellLibraryNames(DefaultHunspellLibraryNames()); }
    static inline std::string Folder;
};

} // namespace

TEST(SpellCheckRules, WordsOfTexts) {
    // No dictionary: every word that the rules let through and the ignore list lacks is
    // reported, so the table shows exactly what the rules yield.
    TSpellChecker checker;
    // Entries match in any letter case, so "Foo" also covers "foo" and "FOO" in the table, and it
    // applies to the parts of a split word as well: "fooBar" leaves only "Bar".
    checker.SetIgnoreWords({"Foo", "ignored"});
    const TSpellOptions defaults;
    const TSpellOptions split = Options(3, true, 1);
    // Judges words in capitals too, and splits nothing.
    const TSpellOptions caps = Options(3, false, 0);
    struct Case {
        const char* name;
        std::string_view text;
        TSpellOptions options;
        std::vector<std::string> want;
    };
    // Splitting happens where a small letter meets a capital: "parseHTMLFile" gives "parse" and
    // "HTMLFile", while "HTMLParser" has no such place and is judged whole. The skipping of
    // capitals looks at the written word, not at its parts, so "ABC" from "xyzABC" is reported.
    // The minimum length holds for parts and counts letters, not bytes: the three-letter Cyrillic
    // word takes six bytes and still falls below a minimum of 4. A short ending after a dot marks
    // a file name, but "file.backup" is taken as two words.
    const Case cases[] = {
        {"plain words", "one two", defaults, {"one", "two"}},
        {"all separators",
         "one\ttwo\nthree\rfour five\xC2\xA0six",
         defaults,
         {"one", "two", "three", "four", "five", "six"}},
        {"empty text", "", defaults, {}},
        {"only separators", " \t\r\n\xC2\xA0", defaults, {}},
        {"apostrophe inside", "don't", defaults, {"don't"}},
        {"typographic apostrophe inside", "it\xE2\x80\x99s", defaults, {"it's"}},
        {"trailing typographic apostrophe", "users\xE2\x80\x99", defaults, {"users"}},
        {"quoted", "'quoted'", defaults, {"quoted"}},
        {"several apostrophes", "rock'n'roll ''' runs''", defaults, {"rock'n'roll", "runs"}},
        {"punctuation ends words",
         "word, again. (more)! end.",
         defaults,
         {"word", "again", "more", "end"}},
        {"one-letter word", "C++", defaults, {}},
        {"hyphen", "e-mail", defaults, {"mail"}},
        {"digits and underscores", "my_value Form1 x64 0xFF _abc", defaults, {}},
        {"preprocessor", "#define #pragma", defaults, {}},
        {"hash then digit", "#1 item", defaults, {"item"}},
        {"lone hash", "# include", defaults, {"include"}},
        {"qualified name", "std::vector", defaults, {}},
        {"member access", "p->next", defaults, {}},
        {"windows path", "C:\\Temp\\files", defaults, {}},
        {"url", "https://example.com/path", defaults, {}},
        {"web address in capitals", "WWW.Wordy.net/pages", defaults, {}},
        {"mail address", "someone@example.com", defaults, {}},
        {"file names and numbers", "readme.txt ver1.2 3.14 obj.Name", defaults, {}},
        {"bracket after the extension", "<stdio.h>", defaults, {"stdio"}},
        {"long extension", "file.backup", defaults, {"file", "backup"}},
        {"dotted member", "Form1.Caption", defaults, {"Caption"}},
        {"abbreviation", "e.g.", defaults, {}},
        {"abbreviation short words", "e.g.", Options(1, true, 0), {"e", "g"}},
        {"dot at the start", ".abc", defaults, {"abc"}},
        {"all caps skipped", "HTML", defaults, {}},
        {"all caps judged", "HTML", caps, {"HTML"}},
        {"all caps with apostrophe", "DON'T", defaults, {}},
        {"mixed case skipped", "getValue iPhone", defaults, {}},
        {"camel case split", "getValue", split, {"get", "Value"}},
        {"camel case with acronym", "parseHTMLFile", split, {"parse", "HTMLFile"}},
        {"acronym first is not mixed", "HTMLParser", defaults, {"HTMLParser"}},
        {"apostrophe then capital", "don'tPanic", split, {"don't", "Panic"}},
        {"short part dropped", "aBcdef", split, {"Bcdef"}},
        {"parts of all caps are judged", "xyzABC", split, {"xyz", "ABC"}},
        {"ignore list any case", "foo Foo FOO ignored IGNORED", caps, {}},
        {"ignored part", "fooBar", split, {"Bar"}},
        {"first spelling kept once", "Word word WORD", caps, {"Word"}},
        {"cyrillic", "Привет мир", defaults, {"Привет", "мир"}},
        {"length in code points", "Привет мир", Options(4, true, 0), {"Привет"}},
        {"latin supplements", "naïve Straße ÀÉÎ", defaults, {"naïve", "Straße"}},
        {"greek camel case", "λόγοςΛέξη", split, {"λόγος", "Λέξη"}},
        {"other scripts end words", "日本語text", defaults, {"text"}},
        {"multiplication sign ends words", "abc×def", defaults, {"abc", "def"}},
        {"invalid utf-8", "bad\xFFword\xC3", defaults, {"bad", "word"}},
        {"minimum length zero", "a", Options(0, true, 0), {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnknownOf(checker, c.text, c.options), c.want);
    }
}

TEST(SpellCheckRules, CheckWordDirectly) {
    TSpellChecker checker;
    TUnknownWords unknown;
    checker.CheckWord("alpha", {}, unknown);
    // Let through because capitals are judged here, yet it adds no entry: the list already holds
    // the word in small letters.
    checker.CheckWord("ALPHA", Options(3, false, 0), unknown);
    // An underscore marks a code name, so the word is dropped before any lookup.
    checker.CheckWord("beta_", {}, unknown);
    // Two letters, below the default minimum length.
    checker.CheckWord("ab", {}, unknown);
    EXPECT_THAT(unknown.Items(), ElementsAre("alpha"));
}

TEST(SpellCheckRules, IsLetterBoundaries) {
    struct Case {
        char32_t c;
        bool want;
    };
    // Each accepted range is tested at both ends and just outside: A to Z, a to z, 0xC0 to 0x24F
    // and 0x370 to 0x52F. 0xD7 and 0xF7 lie inside the third range but are the multiplication and
    // division signs, so they are no letters.
    const Case cases[] = {{U'@', false}, {U'A', true},    {U'Z', true},    {U'[', false},
                          {U'`', false}, {U'a', true},    {U'z', true},    {U'{', false},
                          {0xBF, false}, {0xC0, true},    {0xD7, false},   {0xF7, false},
                          {0x24F, true}, {0x250, false},  {0x36F, false},  {0x370, true},
                          {0x52F, true}, {0x530, false},  {U'0', false},   {U'_', false},
                          {0xA0, false}, {0x2019, false}, {0x4E2D, false}, {0, false}};
    for (const auto& c : cases) {
        // The cast makes the trace show the code point as a number.
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(IsLetter(c.c), c.want);
    }
}

TEST(SpellCheckRules, UnknownWordsList) {
    TUnknownWords words;
    // The result tells whether the word was new. Comparison ignores case, also for Greek, where a
    // capital sigma must match both of its small forms.
    EXPECT_TRUE(words.Add("Word"));
    EXPECT_FALSE(words.Add("WORD"));
    EXPECT_TRUE(words.Add("ΟΔΟΣ"));
    EXPECT_FALSE(words.Add("οδος")); // final sigma
    EXPECT_TRUE(words.Contains("word"));
    EXPECT_FALSE(words.Contains("words"));
    EXPECT_EQ(words.Count(), 2);
    // Order of first adding, each in the spelling that came first.
    EXPECT_THAT(words.Items(), ElementsAre("Word", "ΟΔΟΣ"));
    // Must empty the lookup along with the list; if it did not, Contains would still find the word
    // and a later Add would refuse it.
    words.Clear();
    EXPECT_EQ(words.Count(), 0);
    EXPECT_FALSE(words.Contains("word"));
}

TEST(SpellCheckRules, IgnoreListAndCaches) {
    TSpellChecker checker;
    // A repeated entry does no harm.
    checker.SetIgnoreWords({"Foo", "Foo", "bar"});
    for (const char* word : {"foo", "Foo", "FOO", "bar", "BAR"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(checker.IsWordKnown(word));
    }
    // Asked before the word is put on the ignore list, so that an "unknown" answer may already be
    // remembered when AddIgnoreWord is called.
    EXPECT_FALSE(checker.IsWordKnown("zzyzx"));
    EXPECT_THAT(UnknownOf(checker, "zzyzx"), ElementsAre("zzyzx"));
    // Given in capitals and looked up in small letters next. The earlier negative answer must not
    // survive this call.
    checker.AddIgnoreWord("ZZYZX");
    EXPECT_THAT(UnknownOf(checker, "zzyzx"), IsEmpty());
    // Words known only through the old list are forgotten by a new list.
    checker.SetIgnoreWords({"other"});
    EXPECT_FALSE(checker.IsWordKnown("bar"));
    // This word came in through AddIgnoreWord, and it goes as well: setting a list replaces
    // everything on it rather than adding to it.
    EXPECT_FALSE(checker.IsWordKnown("zzyzx"));
    EXPECT_TRUE(checker.IsWordKnown("OTHER"));
}

TEST_F(SpellCheckTest, LoadDictionariesFromFolder) {
    TSpellChecker checker;
    // Language names are trimmed and blank ones passed over without a message. "missing" has no
    // files and costs one message, but it does not stop the load of "tiny_pl" after it.
    checker.LoadDictionaries(Folder, {" tiny_utf8 ", "", "  ", "missing", "tiny_pl"});
    EXPECT_EQ(checker.DictionaryCount(), 2);
    // Must hold before the next line reads the first message, hence ASSERT.
    ASSERT_EQ(checker.Messages().size(), 1u);
    EXPECT_EQ(test::Slashed(checker.Messages()[0]),
              "missing: Dictionary files not found: " + Folder + "/missing.dic");
    // A word is known as soon as one of the loaded dictionaries has it, so words of both languages
    // may stand in one text.
    EXPECT_THAT(UnknownOf(checker, "hello gęślą łódź world unknownword"),
                ElementsAre("unknownword"));

    // A folder given with its trailing delimiter; a language listed twice is opened twice.
    checker.LoadDictionaries(Folder + "/", {"tiny_other", "tiny_other"});
    EXPECT_EQ(checker.DictionaryCount(), 2);
    // Each load starts with an empty message list, so the complaint about "missing" is gone.
    EXPECT_THAT(checker.Messages(), IsEmpty());
    // "hello" was known a moment ago through tiny_utf8. Reporting it now shows that the load
    // replaced the old dictionaries and dropped the remembered answers with them.
    EXPECT_THAT(UnknownOf(checker, "hallo hello"), ElementsAre("hello"));

    // The ignore list survives a reload; the caches do not.
    checker.SetIgnoreWords({"hello"});
    // Leaves the checker without any dictionary: "hallo" is now unknown, and "hello" passes
    // through the ignore list alone.
    checker.LoadDictionaries(Folder, {"missing"});
    EXPECT_EQ(checker.DictionaryCount(), 0);
    EXPECT_THAT(UnknownOf(checker, "hallo hello"), ElementsAre("hallo"));
}

TEST_F(SpellCheckTest, LibraryMissing) {
    // Has to come before the load, which is where the library is looked for. The fixture puts the
    // default names back afterwards.
    SetHunspellLibraryNames({"libdoesnotexist.so"});
    TSpellChecker checker;
    checker.LoadDictionaries(Folder, {"tiny_utf8"});
    EXPECT_EQ(checker.DictionaryCount(), 0);
    // One message about the library and none about dictionary files, although a language was asked
    // for.
    EXPECT_THAT(
        checker.Messages(),
        ElementsAre("libhunspell not found (install package libhunspell-1.7-0 or similar)"));
    // The checker stays usable: with nothing to ask, each word that passes the rules and is not
    // ignored is reported.
    EXPECT_THAT(UnknownOf(checker, "hello"), ElementsAre("hello"));
}

TEST_F(SpellCheckTest, CamelCasePartsAgainstDictionary) {
    TSpellChecker checker;
    checker.LoadDictionaries(Folder, {"tiny_utf8"});
    // Both parts of "getValue" are in the dictionary. In the second word "get" is known too, so
    // only the wrong part is reported, not the whole name.
    EXPECT_THAT(UnknownOf(checker, "getValue getVaule", Options(3, true, 1)), ElementsAre("Vaule"));
    // Without splitting a mixed-case word is not judged at all, so the empty result does not mean
    // that it is spelt right.
    EXPECT_THAT(UnknownOf(checker, "getVaule", Options(3, true, 0)), IsEmpty());
}

TEST_F(SpellCheckTest, CachesKeepTheExactCase) {
    TSpellChecker checker;
    checker.LoadDictionaries(Folder, {"tiny_other"});
    struct Case {
        const char* word;
        bool want;
    };
    // One checker answers all rows, so their order is the test. A memory that ignored case would
    // let the known "Paris" answer for "paris" in the second row, or "PARIS" in the fourth; asking
    // "Paris" again checks that the "no" for the small form does not spoil it either.
    const Case cases[] = {
        {"Paris", true}, {"paris", false}, {"PARIS", true}, {"paris", false}, {"Paris", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(checker.IsWordKnown(c.word), c.want);
    }
}

TEST_F(SpellCheckTest, NamesInLowerCaseAreKnownForms) {
    TSpellChecker checker;
    checker.LoadDictionaries(Folder, {"tiny_other"});
    // Accepts a word that the dictionary has only in another case, here with a capital. It is no
    // fuzzy match: one extra letter fails on the next line.
    EXPECT_TRUE(checker.IsKnownForm("paris"));
    EXPECT_FALSE(checker.IsKnownForm("pariss"));
    EXPECT_FALSE(checker.IsWordKnown("paris")); // the dictionary answer itself is unchanged
}

TEST_F(SpellCheckTest, RealEnglishDictionary) {
    TSpellChecker checker;
    checker.LoadDictionaries(BinDict, {"en_US"});
    ASSERT_EQ(checker.DictionaryCount(), 1);
    // Covers a contraction, a possessive, a capital at the start and a full stop, all of which
    // have to reach the dictionary in a form it accepts.
    EXPECT_THAT(UnknownOf(checker, "The quick brown fox doesn't jump over the lazy dog's back."),
                IsEmpty());
    // "teh" later in the sentence adds nothing, since it differs from "Teh" only in case.
    EXPECT_THAT(UnknownOf(checker, "Teh qick brown fox, teh end"), ElementsAre("Teh", "qick"));
}

TEST_F(SpellCheckTest, SuggestionsOfAllDictionariesMergedClosestFirst) {
    TSpellChecker checker;
    // Equally close: the dictionaries' order decides.
    checker.LoadDictionaries(Folder, {"tiny_utf8", "tiny_other"});
    std::vector<std::string> list;
    // One letter away from both "hello" and "hallo", so closeness cannot decide between them and
    // the order of loading does.
    checker.Suggest("hxllo", list, 8);
    EXPECT_THAT(list, ElementsAre("hello", "hallo"));
    checker.LoadDictionaries(Folder, {"tiny_other", "tiny_utf8"});
    // Suggest appends to the list it is given, so it has to be emptied between calls.
    list.clear();
    checker.Suggest("hxllo", list, 8);
    EXPECT_THAT(list, ElementsAre("hallo", "hello"));

    // Two dictionaries with the same answers give them once, closest first, up to the limit.
    checker.LoadDictionaries(BinDict, {"en_US", "en_GB"});
    // An entry already in the list must stay in front and must not count towards the limit: one
    // kept plus five suggestions make the six expected below.
    list = {"kept"};
    checker.Suggest("Prefrences", list, 5);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[1], "Preferences");
    // Serves as a check for duplicates: Add returns false for a word already held, also when it
    // differs only in case.
    TUnknownWords distinct;
    for (const std::string& word : list)
        EXPECT_TRUE(distinct.Add(word)) << word;
    list.clear();
    checker.Suggest("Adress", list, 5);
    // Stops the test before the first element is read from an empty list.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], "Address");
    list.clear();
    checker.Suggest("recieve", list, 1);
    EXPECT_THAT(list, ElementsAre("receive"));
}

TEST_F(SpellCheckTest, WordListFile) {
    const std::string file = orvane::test::MakeTempFolder() + "/words.txt";
    // The byte order mark has to go before the first line is recognised as a comment. Both line
    // ends occur, blank lines and indented comments are dropped, and a blank inside an entry is
    // kept. The control byte in front of "gamma" is trimmed like a blank, but 0x7F at its end is
    // not. The last line has no line end and still counts.
    orvane::test::WriteBytes(file, "\xEF\xBB\xBF# comment\r\nalpha\r\n\r\n  beta  \n\t#not\n"
                                   "two words\n\x01gamma\x7F\n  # spaced comment\nlast");
    EXPECT_THAT(LoadWordList(file), ElementsAre("alpha", "beta", "two words", "gamma\x7F", "last"));
    // A file that is not there gives an empty list instead of an error.
    EXPECT_THAT(LoadWordList(file + ".missing"), IsEmpty());
}

TEST_F(SpellCheckTest, DictionaryFolderBesideTheProgram) {
    // ProgramDir ends with its delimiter, as "dict" is appended directly.
    EXPECT_EQ(DictionaryFolder(), ProgramDir() + "dict");
}

TEST_F(SpellCheckTest, TechnicalWordsAreUnknownToEnglish) {
    const auto words = LoadWordList(std::string(ORVANE_SOURCE_DIR) + "/dict/technical.txt");
    // A missing file would give an empty list, and the loop below would then pass without checking
    // a thing.
    ASSERT_GE(words.size(), 200u);
    // Asked directly, without the checker, so that no word rule or ignore list stands between an
    // entry and the dictionary.
    THunspell en(BinDict + "/en_US.aff", BinDict + "/en_US.dic", "en_US");
    TSpellChecker noDictionary;
    // Finds entries listed twice, including those that differ only in case.
    TUnknownWords seen;
    for (const auto& word : words) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(en.Spell(word)) << "the dictionary knows it";
        EXPECT_TRUE(seen.Add(word)) << "listed twice";
        // Mixed-case or punctuated entries would never match a word of a text.
        EXPECT_THAT(UnknownOf(noDictionary, word, Options(1, false, 0)), ElementsAre(word));
    }
}

TEST(SpellCheckRules, CodeAwareWords) {
    // No dictionary: what the rules let through is what a dictionary would be asked about.
    TSpellChecker checker;
    TSpellOptions aware;
    aware.CodeAware = true;
    // Adds the skipping of names to the code-aware rules. The cases keep the two apart because a
    // name in a sentence is passed over only with this switch: under "aware" alone it is reported.
    TSpellOptions names = aware;
    names.SkipNames = true;
    struct Case {
        const char* name;
        std::string_view text;
        TSpellOptions options;
        std::vector<std::string> want;
    };
    // An apostrophe ending is cut and the stem judged: "executable's" gives "executable", and the
    // stem of "DLL's" is skipped as all capitals. A hyphenated prefix is tried joined first:
    // "mis-spelled" passes as "misspelled", while "mis-tpyed" leaves "tpyed". An elision passes
    // only when its words are known, so "go'round" is fine but "o'wrod" is reported whole. "Teh"
    // has a plain capital and is judged, whereas "TeH" has the shape of a code name and is not.
    const Case cases[] = {
        {"possessive judged by its stem",
         "the DLL's path and executable's name",
         aware,
         {"the", "path", "and", "executable", "name"}},
        {"right single quote possessive",
         "the parser\xE2\x80\x99s state",
         aware,
         {"the", "parser", "state"}},
        {"contraction kept whole", "it doesn't", aware, {"doesn't"}},
        {"plain rules keep the possessive", "executable's", TSpellOptions(), {"executable's"}},
        {"names that start with capitals",
         "IDispatch TButton CString GLWidget MIPSpro NULLs IDs Teh TeH",
         aware,
         {"Teh"}},
        {"pictures and placeholders", "yyyy-mm-dd xxxx ufffd abcd wrod", aware, {"wrod"}},
        {"fragments blanked", "run -Wall on /usr/lib nwo", aware, {"run", "nwo"}},
        {"code points", "U+FFFD (U+fdd0..U+fdef) U+ wrod", TSpellOptions(), {"wrod"}},
        {"names inside sentences",
         "Ask Fulkerson and Wellons. Teh end",
         names,
         {"Ask", "and", "Teh", "end"}},
        {"names after initials", "by C. E. Leiserson. Teh end", names, {"Teh", "end"}},
        {"names judged without the comment rule", "ask Fulkerson", aware, {"ask", "Fulkerson"}},
        {"prefix written apart", "mis-spelled seg-fault mis-tpyed", aware, {"tpyed"}},
        {"pieces of hyphenated coinages",
         "cov-scan if-def-ery doxygen-ified wrod-ing tset-able",
         aware,
         {"scan", "doxygen", "wrod", "tset"}},
        {"quote doubled to escape it", "don''t wrod''s", aware, {"don't", "wrod"}},
        {"elisions of known words",
         "a bit o'text, go'round, rock'n'roll, should't, wha't, o'wrod",
         aware,
         {"bit", "should't", "wha't", "o'wrod"}},
        {"ordinal after an apostrophe", "the index'th wrod'th", aware, {"the", "index", "wrod"}},
        {"apostrophe suffixes judged by the stem",
         "regfree'ing unparen'd wrod'll",
         aware,
         {"regfree", "unparen", "wrod"}},
        {"file and host names before punctuation",
         "(see main.cpp), at bbs.example.com) or end.) wrod.)",
         aware,
         {"see", "end", "wrod"}},
        {"plain rules keep pieces, suffixes and plurals",
         "mis-spelled regfree'ing NULLs",
         TSpellOptions(),
         {"mis", "spelled", "regfree'ing", "NULLs"}},
    };
    // Stands in for a dictionary: joined prefixes and elisions pass only if their words are known,
    // and no dictionary is loaded. A row that relies on a known word needs it in this list.
    checker.SetIgnoreWords(
        {"misspelled", "segfault", "text", "go", "round", "rock", "roll", "should"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnknownOf(checker, c.text, c.options), c.want);
    }
}

TEST_F(SpellCheckTest, CapitalisedWordsOfComments) {
    // Comment lines as the source scanner gives them, with their marks.
    TSpellChecker checker;
    // Needs the real dictionary: whether a capitalised word is taken for a name depends on which
    // words are known and how near they are.
    checker.LoadDictionaries(BinDict, {"en_US"});
    TSpellOptions comment;
    comment.CodeAware = true;
    comment.SkipNames = true;
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<std::string> want;
    };
    // Marks such as "/", "*", "!" or dashes do not count as words, so the word after them still
    // opens the line and is judged normally. Inside a sentence the neighbours decide: the same
    // unknown word is dropped beside a first name and reported after "the". An initial before or
    // after it, or a year in brackets, also speaks for a name.
    const Case cases[] = {
        // Opening positions: checked as any word.
        {"after ///", "/ Retruns the value.", {"Retruns"}},
        {"after /** and *", "* Calcualte the sum", {"Calcualte"}},
        {"after a framed mark", " *  Initalizes all", {"Initalizes"}},
        {"after //!", "! Brief descrption", {"descrption"}},
        {"after a dash line", "--- Whne done ---", {"Whne"}},
        {"after a sentence",
         "Done. Retruns it! Calcualte? Whne: Shoud",
         {"Retruns", "Calcualte", "Whne", "Shoud"}},
        {"a name opening the line", "Fulkerson wrote it", {"Fulkerson"}},
        // Inside a sentence: reported unless there is evidence of a name.
        {"one edit from a word, in a title", "Set the Maximun Value here", {"Maximun"}},
        {"one edit from a word, alone", "the Adress of it", {"Adress"}},
        {"no word one edit away", "a font like Malgun Gothic", {}},
        {"beside an unknown capitalised word", "written by Kant Gilsan and", {}},
        {"beside a proper name", "ask Donald Ritchy for", {}},
        {"the same word without the name", "ask the Ritchy for", {"Ritchy"}},
        {"after an initial", "see V. Dehant and J. Gipsen", {}},
        {"before an initial", "in Boehm, J., Werl, B., and", {}},
        {"before a year", "taken from Niell (1996) here", {}},
        {"known capitalised words", "the Value of New York", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TUnknownWords unknown;
        // Does not drop possible names itself; it only marks them in the list, and the loop below
        // makes the decision.
        checker.CheckText(c.text, comment, unknown);
        // As the run keeps them: name candidates only when a known word is one edit away.
        std::vector<std::string> got;
        // The index ties the two calls together: IsName(i) speaks about Items()[i].
        for (int i = 0; i < unknown.Count(); ++i) {
            const std::string& word = unknown.Items()[static_cast<size_t>(i)];
            // A word without the name mark is kept regardless of how near a known word is.
            // "Adress" in mid-sentence is marked but one edit from a real word, so it stays.
            if (!unknown.IsName(i) || checker.IsNearKnownWord(word)) got.push_back(word);
        }
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(SpellCheckTest, WordsOfScriptsNoDictionaryReads) {
    TSpellChecker checker;
    checker.LoadDictionaries(Folder, {"tiny_utf8"});
    ASSERT_EQ(checker.DictionaryCount(), 1);
    TSpellOptions aware; // as a code-aware run without the language choice
    // Only this switch is set, so the result does not depend on the other code-aware rules.
    aware.SkipUnreadScripts = true;
    // The loaded dictionary covers neither Cyrillic nor Greek, so words in those scripts are not
    // held against the text. The misspelt Latin word is, because its script can be read.
    EXPECT_THAT(UnknownOf(checker, "понедельник ΟΔΟΣ wrold", aware), ElementsAre("wrold"));
    // With default options the Cyrillic word is reported like any other that no dictionary knows.
    EXPECT_THAT(UnknownOf(checker, "понедельник wrold"), ElementsAre("понедельник", "wrold"));
}
