// The spelling run: preparation from the settings, form texts, source comments and literals,
// the findings with their words and details, suggestions and the ignore list.
#include "checks/spelling/SpellingRun.h"

#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::TTempDir;

namespace {

// The macro has to expand to a string literal, because the compiler joins it with the text that
// follows.
const std::string kDict = ORVANE_BIN_DIR "/dict";

const char* const kForm = "object Form1: TForm1\n"
                          "  Caption = '&Spel&ling and &&zoqxv'\n"
                          "  Font.Name = 'zoqxfont'\n"
                          "  Text = zoqxplain\n"
                          "  object Btn: TButton\n"
                          "    caption = 'qwzxy blorfy and qwzxy'\n"
                          "    Hint = 'Line one'#13#10'zoqx two zoqxtech'\n"
                          "  end\n"
                          "  object M: TMemo\n"
                          "    Lines.Strings = (\n"
                          "      'first wrax'\n"
                          "      'second wrdy')\n"
                          "  end\n"
                          "end\n";

const char* const kSource = "// a comment with zoqxc\n"
                            "const char* s = \"literal zoqxs\";\n";

// "line|context|message|word|details", or the usual finding line for findings of no word.
std::vector<std::string> SpellingLines(const TFindingList& findings, const std::string& root) {
    std::vector<std::string> lines;
    for (int i = 0; i < findings.Count(); ++i) {
        const TFinding& f = findings[i];
        if (f.Category != fcSpelling) {
            lines.push_back(test::FindingLine(f, root));
            continue;
        }
        // A failure here doesn't end the loop, so the caller still gets the whole list to compare.
        EXPECT_EQ(f.Severity, fsWarning);
        lines.push_back(test::FindingLine(f, root) + "|" + f.Word + "|" + f.Details);
    }
    return lines;
}

} // namespace

// Every case checks the same form and source in its own folder, with default settings that the
// case's function then changes. The full list is compared, so the order of findings matters as
// well: the form's come before the source's, as the files were added.
TEST(SpellingRunTest, FormAndSourceTexts) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything; they work
        // only on the settings passed to them.
        void (*configure)(TAppSettings&);
        std::vector<std::string> want;
    };
    // The cases below pick entries by index: 0 is the caption of the form, 1 and 2 that of the
    // button, 3 the hint, 4 and 5 the memo lines. Entries put in the middle would silently change
    // what those cases expect. The word qwzxy stands twice in its caption but is reported once,
    // and zoqxtech is missing because the technical word list accepts it. The line break #13#10 in
    // the hint shows as two spaces in the details.
    const std::vector<std::string> formFindings = {
        "Warning|f.dfm|2|Form1.Caption|Unknown word \"zoqxv\"|zoqxv|Text: Spelling and zoqxv",
        "Warning|f.dfm|6|Btn.caption|Unknown word \"qwzxy\"|qwzxy|Text: qwzxy blorfy and qwzxy",
        "Warning|f.dfm|6|Btn.caption|Unknown word \"blorfy\"|blorfy|Text: qwzxy blorfy and qwzxy",
        "Warning|f.dfm|7|Btn.Hint|Unknown word \"zoqx\"|zoqx|Text: Line one  zoqx two zoqxtech",
        "Warning|f.dfm|11|M.Lines.Strings|Unknown word \"wrax\"|wrax|Text: first wrax",
        "Warning|f.dfm|12|M.Lines.Strings|Unknown word \"wrdy\"|wrdy|Text: second wrdy",
    };
    // Index 0 is the comment and index 1 the literal; the cases below rely on that order.
    const std::vector<std::string> sourceFindings = {
        "Warning|s.cpp|1|comment|Unknown word \"zoqxc\"|zoqxc|Text: a comment with zoqxc",
        "Warning|s.cpp|2|string literal|Unknown word \"zoqxs\"|zoqxs|Text: literal zoqxs",
    };
    // Takes the first list by value and appends to that copy, so the shared lists stay unchanged
    // for the other cases.
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The property list replaces the default one: Hint and Font.Name are matched despite spaces
    // and letter case, and the captions and memo lines drop out. An ignore word in capitals,
    // BLORFY, hides blorfy. With a minimum length of 5 the four-letter words zoqx, wrax and wrdy
    // disappear, while zoqxv, with exactly five letters, is still reported.
    const Case cases[] = {
        {"defaults", [](TAppSettings&) {}, join(formFindings, sourceFindings)},
        {"property names as a list with spaces and letter case",
         [](TAppSettings& s) {
             s.Group<TSpellSettings>().dfmProperties = " HINT , \"Text\",font.name";
         },
         join({"Warning|f.dfm|3|Form1.Font.Name|Unknown word \"zoqxfont\"|zoqxfont|Text: "
               "zoqxfont",
               formFindings[3]},
              sourceFindings)},
        {"ignore words and the technical word list",
         [](TAppSettings& s) {
             s.Group<TSpellSettings>().ignoreWords = {"BLORFY", "zoqxc"};
         },
         {formFindings[0], formFindings[1], formFindings[3], formFindings[4], formFindings[5],
          sourceFindings[1]}},
        {"form texts off", [](TAppSettings& s) { s.Group<TSpellSettings>().checkDfm = false; },
         sourceFindings},
        {"comments off", [](TAppSettings& s) { s.Group<TSpellSettings>().checkComments = false; },
         join(formFindings, {sourceFindings[1]})},
        {"word rules from the settings",
         [](TAppSettings& s) { s.Group<TSpellSettings>().minWordLength = 5; },
         {formFindings[0], formFindings[1], formFindings[2], sourceFindings[0], sourceFindings[1]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        // The dictionary pairs of the build, with a technical word list of our own.
        for (const char* name : {"en_US.aff", "en_US.dic", "en_GB.aff", "en_GB.dic"})
            test::LinkOrCopy(kDict + "/" + name, dir / name);
        // The heading, the indentation and the blank line test the parsing of the list: zoqxtech
        // must be accepted without its surrounding spaces.
        dir.Write("technical.txt", "# project words\n  zoqxtech  \n\n");
        TFileList files;
        files.Add(dir.Write("f.dfm", kForm));
        files.Add(dir.Write("s.cpp", kSource));
        TAppSettings settings;
        c.configure(settings);
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(dir.Path());
        checker.Run(files, false, true);
        EXPECT_TRUE(checker.SpellReady());
        EXPECT_EQ(SpellingLines(checker.Findings, dir.Path()), c.want);
    }
}

TEST(SpellingRunTest, DictionaryProblems) {
    struct Case {
        const char* name;
        const char* languages;
        // Counts the progress calls from 0; -1 matches no call, so that run is never cancelled.
        int cancelAtCall;
        bool ready;
        std::vector<std::string> want; // <dict> stands for the dictionary folder
    };
    // In the first case the missing notices for bin.dfm and gone.cpp show that neither file was
    // reached. In the second the same two files give their notices after the dictionary error, and
    // the space before xx_YY is not part of the language name.
    const Case cases[] = {
        {"missing dictionary, no files read",
         "en_US",
         -1,
         false,
         {"Error||0|dictionary|en_US: Dictionary files not found: <dict>/en_US.dic"}},
        {"one of two languages missing",
         " xx_YY, en_US",
         -1,
         true,
         {"Error||0|dictionary|xx_YY: Dictionary files not found: <dict>/xx_YY.dic",
          "Info|bin.dfm|0|dfm|Binary DFM skipped (save as text to check it)",
          "Error|gone.cpp|0|file|Cannot check file: No such file or directory"}},
        {"cancel in the first call keeps the dictionary findings",
         "xx_YY,en_US",
         0,
         true,
         {"Error||0|dictionary|xx_YY: Dictionary files not found: <dict>/xx_YY.dic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        const std::string dict = dir.MakeDir("dict");
        // The en_US pair is supplied only to cases that also name xx_YY. The first case therefore
        // has an empty dictionary folder, and en_US itself is the language not found.
        for (const char* name : {"en_US.aff", "en_US.dic"})
            if (std::string(c.languages).find("xx_YY") != std::string::npos)
                test::LinkOrCopy(kDict + "/" + name, dict + "/" + name);
        TFileList files;
        // Each of the two files gives a finding as soon as the run gets to it, without any
        // spelling: one is a binary form, the other is never created, so opening it fails.
        files.Add(dir.Write("bin.dfm", test::BinaryDfmBytes()));
        files.Add(dir / "gone.cpp");
        TAppSettings settings;
        settings.Group<TSpellSettings>().languages = c.languages;
        settings.general.readBinaryForms = false; // the form gives its skip notice
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(dict);
        int calls = 0;
        // Compares the count before raising it, so with 0 the very first call asks to cancel. No
        // finding of either file may then appear, but the dictionary error found earlier must
        // remain.
        checker.Run(files, false, true, [&](const std::string&, int, int, bool& cancel) {
            cancel = calls++ == c.cancelAtCall;
        });
        std::vector<std::string> want;
        // Each line is a copy, because the placeholder, six characters long, is replaced by a
        // folder whose path is known only while the test runs.
        for (std::string line : c.want) {
            const size_t at = line.find("<dict>");
            if (at != std::string::npos) line.replace(at, 6, dict);
            want.push_back(line);
        }
        EXPECT_EQ(checker.SpellReady(), c.ready);
        EXPECT_EQ(test::FindingLines(checker.Findings, dir.Path()), want);
    }
}

// The folder holds no dictionaries, so both default languages must be reported, en_US before
// en_GB, even though there is no file to check. Preparing the spell checker must not depend on the
// list having entries.
TEST(SpellingRunTest, EmptyListStillPreparesTheSpellChecker) {
    TTempDir dir;
    TAppSettings settings;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(dir.Path());
    checker.Run(TFileList(), true, true);
    EXPECT_EQ(test::FindingLines(checker.Findings),
              (std::vector<std::string>{"Error||0|dictionary|en_US: Dictionary files not found: " +
                                            dir.Path() + "/en_US.dic",
                                        "Error||0|dictionary|en_GB: Dictionary files not found: " +
                                            dir.Path() + "/en_GB.dic"}));
}

// Directives in comments hide words of their own file only; they are read with comments off.
TEST(SpellingRunTest, InFileDirectives) {
    struct Case {
        const char* name;
        bool comments;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"comments on",
         true,
         {"Warning|a.cpp|1|comment|Unknown word \"zoqxc\"",
          "Warning|a.cpp|3|string literal|"
          "Unknown word \"zoqxc\"",
          "Warning|a.cpp|6|string literal|Unknown word \"zoqxe\"",
          "Warning|b.cpp|1|string literal|Unknown word \"zoqxa\""}},
        {"comments off",
         false,
         {"Warning|a.cpp|3|string literal|Unknown word \"zoqxc\"",
          "Warning|a.cpp|6|string literal|Unknown word \"zoqxe\"",
          "Warning|b.cpp|1|string literal|Unknown word \"zoqxa\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        TFileList files;
        files.Add(dir.Write("a.cpp", "// zoqxa and zoqxc before the directive\n"
                                     "/* orvane:ignore zoqxa, ZOQXB */\n"
                                     "const char* s = \"zoqxb zoqxc\";\n"
                                     "// orvane:ignore-next-line\n"
                                     "const char* t = \"zoqxd now\";\n"
                                     "const char* u = \"zoqxe now\";\n"));
        // Two words in each literal: a literal of one lower-case word is a key, not prose.
        files.Add(dir.Write("b.cpp", "const char* s = \"zoqxa now\";\n"));
        TAppSettings settings;
        settings.Group<TSpellSettings>().checkComments = c.comments;
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(kDict);
        checker.Run(files, false, true);
        EXPECT_EQ(test::FindingLines(checker.Findings, dir.Path()), c.want);
    }
}

// Both edits have TabOrder 0, which provides the tab order findings, and each has a hint with one
// unknown word. The spelling findings must be the last two, in the order of the controls.
TEST(SpellingRunTest, BothChecksInOneRun) {
    // TabOrder findings of the whole form first, then its spelling findings.
    TTempDir dir;
    TFileList files;
    files.Add(dir.Write("f.dfm", "object Form1: TForm1\n"
                                 "  object A: TEdit\n"
                                 "    Hint = 'zoqxa'\n"
                                 "    TabOrder = 0\n"
                                 "  end\n"
                                 "  object B: TEdit\n"
                                 "    Hint = 'zoqxb'\n"
                                 "    TabOrder = 0\n"
                                 "  end\n"
                                 "end\n"));
    TAppSettings settings;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(kDict);
    checker.Run(files, true, true);
    std::vector<std::string> got;
    // Findings that carry no word end in the separating space, which is why the last loop compares
    // with "TabOrder " and not with the bare name.
    for (int i = 0; i < checker.Findings.Count(); ++i)
        got.push_back(std::string(CategoryText(checker.Findings[i].Category)) + " " +
                      checker.Findings[i].Word);
    // Stops the test before the index size() - 2 is used, which would wrap around on a shorter
    // list. Three entries also mean at least one tab order finding comes before the two spelling
    // ones.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[got.size() - 2], "Spelling zoqxa");
    EXPECT_EQ(got.back(), "Spelling zoqxb");
    // Adding 2 on the left avoids an unsigned subtraction. The number of tab order findings is
    // left open; only their kind is checked.
    for (size_t i = 0; i + 2 < got.size(); ++i)
        EXPECT_EQ(got[i], "TabOrder ");
}

// Texts of up to 120 code points are shown whole; longer ones keep 117 and get three dots, which
// makes 120 again.
TEST(SpellingRunTest, DisplayText) {
    const std::string a117(117, 'a');
    // 117 characters of two bytes each, 234 bytes in all, so a limit counted in bytes would give a
    // different result from one counted in code points.
    std::string l117;
    for (int i = 0; i < 117; ++i)
        l117 += "\xC5\x82";
    struct Case {
        const char* name;
        std::string text;
        std::string want;
    };
    // Each CR and each LF turns into a space of its own, so CR LF gives two and a lone CR or LF
    // one; the control character at the end is trimmed like a space. The text of 120 two-byte
    // characters has 240 bytes and must stay whole, while 121 of them are cut. In the last case
    // 124 characters shrink to 120 by trimming and so escape the cut.
    const Case cases[] = {
        {"trimmed, CR LF as two spaces", " \t a\r\nb\rc\nd \x01", "a  b c d"},
        {"120 code points kept", std::string(120, 'a'), std::string(120, 'a')},
        {"121 code points cut", std::string(121, 'a'), a117 + "..."},
        {"cut counts code points, not bytes", l117 + "\xC5\x82\xC5\x82\xC5\x82\xC5\x82",
         l117 + "..."},
        {"120 two-byte code points kept", l117 + "\xC5\x82\xC5\x82\xC5\x82",
         l117 + "\xC5\x82\xC5\x82\xC5\x82"},
        {"length counted after trimming", "  " + std::string(120, 'a') + "  ",
         std::string(120, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpellingDisplayText(c.text), c.want);
    }
}

// Checks that the findings of a run use the same shortening as SpellingDisplayText, here on a
// form's caption.
TEST(SpellingRunTest, LongFormTextInTheDetails) {
    TTempDir dir;
    std::string text = "zoqxlong";
    for (int i = 0; i < 28; ++i)
        text += " and";
    text += "!";
    // 8 letters, 28 times 4 characters and the exclamation mark make 121, one more than is shown
    // whole. If the text is edited to another length, the test stops here instead of missing the
    // cut.
    ASSERT_EQ(text.size(), 121u);
    TFileList files;
    files.Add(dir.Write("f.dfm", "object F: TForm\n  Caption = '" + text + "'\nend\n"));
    TAppSettings settings;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(kDict);
    checker.Run(files, false, true);
    // Has to end the test on failure, because the next line reads the first finding.
    ASSERT_EQ(checker.Findings.Count(), 1);
    // The text is plain ASCII, so 117 bytes are also 117 code points and substr cuts at the right
    // place.
    EXPECT_EQ(checker.Findings[0].Details, "Text: " + text.substr(0, 117) + "...");
}

// Both requests come after a run, which loads the dictionaries that the suggestions are taken
// from.
TEST(SpellingRunTest, SuggestAndAddIgnoreWord) {
    TTempDir dir;
    TFileList files;
    files.Add(dir.Write("s.cpp", "// zoqxw\n"));
    TAppSettings settings;
    settings.Group<TSpellSettings>().languages =
        "en_US"; // each dictionary adds its own suggestions
    // The limit is checked below together with the content: the list may hold two words at most,
    // and "spelling" has to be one of them.
    settings.Group<TSpellSettings>().maxSuggestions = 2;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(kDict);
    checker.Run(files, false, true);
    EXPECT_EQ(checker.Findings.Count(), 1);

    std::vector<std::string> list;
    checker.Suggest("speling", list);
    EXPECT_LE(list.size(), 2u);
    EXPECT_NE(std::find(list.begin(), list.end(), "spelling"), list.end());

    // The word counts as known at once, without another run: the checker is asked directly, with
    // default options, about the word the run has just reported.
    checker.AddIgnoreWord("zoqxw");
    TUnknownWords unknown;
    checker.SpellChecker().CheckText("zoqxw", TSpellOptions(), unknown);
    EXPECT_EQ(unknown.Count(), 0);
}
