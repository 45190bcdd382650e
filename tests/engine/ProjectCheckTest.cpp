// The check run: progress and cancellation, ignored files, dispatch by extension, and
// per-file problems turned into findings.
#include "engine/ProjectCheck.h"

#include "checks/forms/TabOrder.h"
#include "checks/forms/TabOrderSettings.h"
#include "checks/spelling/SpellSettings.h"
#include "dfm/DfmParser.h"
#include "engine/EngineTestSupport.h"
#include "settings/Settings.h"
#include "support/Corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::TTempDir;

#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_TEST_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_TEST_ASAN
#endif
#endif

namespace {

// Both edits hold TabOrder 0, and A comes first in the text though it sits lower (Top 40 against
// 8). The duplicate check and the visual order check therefore each have something to judge here.
const char* const kDuplicateForm = "object Form1: TForm1\n"
                                   "  object A: TEdit\n"
                                   "    Left = 8\n"
                                   "    Top = 40\n"
                                   "    TabOrder = 0\n"
                                   "  end\n"
                                   "  object B: TEdit\n"
                                   "    Left = 8\n"
                                   "    Top = 8\n"
                                   "    TabOrder = 0\n"
                                   "  end\n"
                                   "end\n";

// What one run left behind: its findings as text lines, and the progress calls in the order they
// came.
struct TRun {
    std::vector<std::string> findings;
    std::vector<std::string> calls; // "name index/count"
};

// Runs a fresh checker over the names, taken relative to dir and added in the given order without
// looking whether the files exist, so a test can list a vanished one. The default cancelAtCall of
// -1 matches no call count, so the run goes to its end.
TRun RunChecker(TAppSettings& settings, const TTempDir& dir, const std::vector<std::string>& names,
                bool doTabOrder, bool doSpelling, int cancelAtCall = -1) {
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(dir / "no-dict");
    // This finding is put in before the run and is in no expected list, so every caller also
    // checks that Run starts by dropping old findings, even when the file list is empty.
    checker.Findings.Add(RuleFileNotChecked, "", 0, "", "left over from before");
    TFileList files;
    for (const std::string& name : names)
        files.Add(dir / name);
    TRun out;
    checker.Run(files, doTabOrder, doSpelling,
                [&](const std::string& name, int index, int count, bool& cancel) {
                    // The size is read before the call is recorded, so it is the zero-based number
                    // of this call: cancelAtCall 1 cancels in the second. The cancelled call is
                    // still recorded below, which is why a cancelled file shows up among the
                    // wanted calls but not among the findings.
                    if (static_cast<int>(out.calls.size()) == cancelAtCall) cancel = true;
                    out.calls.push_back(name + " " + std::to_string(index) + "/" +
                                        std::to_string(count));
                });
    // Passing the folder gives lines with file names relative to it, so expectations do not depend
    // on where the temporary folder lies.
    out.findings = test::FindingLines(checker.Findings, dir.Path());
    return out;
}

} // namespace

TEST(ProjectCheckTest, TabOrderRun) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> ignored;
        // Zero-based number of the progress call that asks to cancel; -1 lets the run finish.
        int cancelAtCall;
        std::vector<std::string> wantFindings;
        std::vector<std::string> wantCalls;
    };
    const std::string binary = "Info|bin.dfm|0|dfm|Binary DFM skipped (save as text to check it)";
    // The calls carry the position in the whole list, not a count of checked files. With bad.dfm
    // and sub/bin.dfm ignored out of four, the two calls left are 1/4 and 3/4. Files that a
    // TabOrder run does not read, such as gone.cpp, still get their call, and they give no error
    // although they do not exist.
    const Case cases[] = {
        {"empty list clears the findings", {}, {}, -1, {}, {}},
        {"binary form: one info finding", {"bin.dfm"}, {}, -1, {binary}, {"bin.dfm 0/1"}},
        {"upper-case extension is a form",
         {"BIN2.DFM"},
         {},
         -1,
         {"Info|BIN2.DFM|0|dfm|Binary DFM skipped (save as text to check it)"},
         {"BIN2.DFM 0/1"}},
        {"unparsable form: one error with the line",
         {"bad.dfm"},
         {},
         -1,
         {"Error|bad.dfm|2|dfm|Cannot parse DFM: line 2: \"=\" expected after property Left"},
         {"bad.dfm 0/1"}},
        {"vanished form",
         {"gone.dfm", "bin.dfm"},
         {},
         -1,
         {"Error|gone.dfm|0|file|Cannot check file: No such file or directory", binary},
         {"gone.dfm 0/2", "bin.dfm 1/2"}},
        {"sources are not read in a TabOrder run",
         {"gone.cpp", "gone.h", "bin.dfm"},
         {},
         -1,
         {binary},
         {"gone.cpp 0/3", "gone.h 1/3", "bin.dfm 2/3"}},
        {"ignored files: no call, positions skip them, full count",
         {"bad.dfm", "bin.dfm", "sub/bin.dfm", "gone.dfm"},
         {"BAD.DFM", "sub/"},
         -1,
         {binary, "Error|gone.dfm|0|file|Cannot check file: No such file or directory"},
         {"bin.dfm 1/4", "gone.dfm 3/4"}},
        {"cancel in the first call checks nothing",
         {"bin.dfm", "bad.dfm"},
         {},
         0,
         {},
         {"bin.dfm 0/2"}},
        {"cancel in the second call keeps the first file's findings",
         {"bin.dfm", "bad.dfm", "gone.dfm"},
         {},
         1,
         {binary},
         {"bin.dfm 0/3", "bad.dfm 1/3"}},
    };
    // Each case gets its own folder and settings, so ignored paths from one case cannot reach the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        dir.Write("bin.dfm", test::BinaryDfmBytes());
        // The name differs from bin.dfm in more than case, so the two stay separate files on a
        // file system that ignores case.
        dir.Write("BIN2.DFM", test::BinaryDfmBytes());
        dir.Write("sub/bin.dfm", test::BinaryDfmBytes());
        // The second line lacks its equals sign, which gives the parse error its line number 2.
        dir.Write("bad.dfm", "object Form1: TForm1\n  Left 1\nend\n");
        TAppSettings settings;
        settings.general.readBinaryForms = false; // binary forms give the one skip notice
        // Entries become full paths below the folder. "BAD.DFM" has to match bad.dfm whatever the
        // case, and the trailing slash of "sub/" makes it cover what lies in that folder.
        for (const std::string& ignored : c.ignored)
            settings.general.ignoredPaths.push_back(dir / ignored);
        const TRun got = RunChecker(settings, dir, c.files, true, false, c.cancelAtCall);
        EXPECT_EQ(got.findings, c.wantFindings);
        EXPECT_EQ(got.calls, c.wantCalls);
    }
}

// Compares a run with a direct call of CheckTabOrder on the same form text. No finding texts are
// spelled out, so the test holds when their wording changes and fails when an option is not passed
// on from the settings.
TEST(ProjectCheckTest, TabOrderOptionsComeFromTheSettings) {
    struct Case {
        const char* name;
        bool checkDuplicates, checkGaps, checkVisualOrder;
        std::int32_t mode, tolerance;
    };
    // The rows differ from each other in the switches, and the last one also in mode and
    // tolerance, so a run that ignored the settings would have to match three differing sets of
    // options.
    const Case cases[] = {
        {"defaults", true, true, true, 0, 8},
        {"no duplicates", false, true, true, 0, 8},
        {"visual order only, columns", false, false, true, 1, 40},
    };
    TTempDir dir;
    // The form is written once and only read afterwards, so the cases can share it.
    const std::string path = dir.Write("f.dfm", kDuplicateForm);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppSettings settings;
        settings.Group<TTabOrderSettings>().checkDuplicates = c.checkDuplicates;
        settings.Group<TTabOrderSettings>().checkGaps = c.checkGaps;
        settings.Group<TTabOrderSettings>().checkVisualOrder = c.checkVisualOrder;
        settings.Group<TTabOrderSettings>().mode = c.mode;
        settings.Group<TTabOrderSettings>().tolerance = c.tolerance;
        // These options are filled from the case and not from the settings; copying them from the
        // settings object would hide a field that gets lost on the way.
        TTabOrderOptions options;
        options.CheckDuplicates = c.checkDuplicates;
        options.CheckGaps = c.checkGaps;
        options.CheckVisualOrder = c.checkVisualOrder;
        options.Mode = c.mode;
        options.Tolerance = c.tolerance;
        TFindingList want;
        // The path is that of the file on disk, so that these findings carry the same file name as
        // those of the run.
        CheckTabOrder(*ParseDfm(kDuplicateForm), path, options, want);
        EXPECT_EQ(RunChecker(settings, dir, {"f.dfm"}, true, false).findings,
                  test::FindingLines(want, dir.Path()));
    }
}

TEST(ProjectCheckTest, SourcesNeedSpellingAndCommentsOrStrings) {
    // A vanished source file shows whether the run tried to read it.
    struct Case {
        const char* name;
        bool doTabOrder, doSpelling, comments, strings;
        // Whether the run is expected to open the file, and so to report that it is missing.
        bool read;
    };
    const Case cases[] = {
        {"TabOrder only", true, false, true, true, false},
        {"spelling, comments and strings off", false, true, false, false, false},
        {"spelling, comments on", false, true, true, false, true},
        {"spelling, strings on", false, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        TAppSettings settings;
        settings.Group<TSpellSettings>().checkComments = c.comments;
        settings.Group<TSpellSettings>().checkStrings = c.strings;
        TProjectChecker checker(settings);
        checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
        TFileList files;
        // The file is never written. Opening it gives the error, and passing it over leaves the
        // findings empty, so no readable source is needed to tell the two apart.
        files.Add(dir / "gone.h");
        checker.Run(files, c.doTabOrder, c.doSpelling);
        // One switch, comments or strings, is enough to have the file read. Both being on does not
        // matter when spelling itself is not asked for, as in the first case.
        const std::vector<std::string> want =
            c.read ? std::vector<std::string>{"Error|gone.h|0|file|Cannot check file: No such "
                                              "file or directory"}
                   : std::vector<std::string>{};
        EXPECT_EQ(test::FindingLines(checker.Findings, dir.Path()), want);
    }
}

// Data under a source name is passed over with one Info, not read as words.
TEST(ProjectCheckTest, SourceThatIsNotText) {
    TTempDir dir;
    // The data opens with a proper comment, so the first bytes alone look like C source.
    std::string data = "/* table */\n";
    // The factor 31 is odd, so the low byte runs through all 256 values in every 256 steps; i =
    // 231, for example, gives 7168, whose low byte is zero. The 2000 bytes thus hold control
    // characters and byte sequences that are not valid text.
    for (int i = 0; i < 2000; ++i)
        data.push_back(static_cast<char>(i * 31 + 7));
    dir.Write("table.c", data);
    dir.Write("prose.c", "/* A mispeled word. */\n");
    TAppSettings settings;
    TProjectChecker checker(settings);
    checker.SetDictionaryFolder(ORVANE_BIN_DIR "/dict");
    TFileList files;
    files.Add(dir / "table.c");
    // A real source after the data file shows that the run goes on to the next file and still
    // finds its misspelling.
    files.Add(dir / "prose.c");
    checker.Run(files, false, true);
    EXPECT_EQ(test::FindingLines(checker.Findings, dir.Path()),
              (std::vector<std::string>{"Info|table.c|0|spelling|Not a text file; not checked",
                                        "Warning|prose.c|1|comment|Unknown word \"mispeled\""}));
}

TEST(ProjectCheckTest, OutOfMemoryIsThatFilesProblem) {
    // A sparse file far larger than memory; only where the system refuses such allocations
    // outright instead of promising memory it does not have.
#ifdef ORVANE_TEST_ASAN
    GTEST_SKIP() << "the address sanitizer ends the program on impossible allocations";
#endif
    // On Linux a value of 1 means the kernel grants every allocation, so the failure this test
    // needs would not come. Where the file cannot be read, as on other systems, the extraction
    // fails and the test is skipped too.
    std::ifstream overcommit("/proc/sys/vm/overcommit_memory");
    int mode = -1;
    if (!(overcommit >> mode) || mode == 1) GTEST_SKIP() << "allocations are not refused";
    TTempDir dir;
    const std::string big = dir.Write("big.dfm", "");
    std::error_code ec;
    // 1 << 43 bytes are 8 TiB. The file was created empty first because resize_file needs an
    // existing one, and the overload with an error code lets a file system that refuses the size
    // lead to a skip instead of an exception.
    std::filesystem::resize_file(big, std::uintmax_t(1) << 43, ec);
    if (ec) GTEST_SKIP() << "no sparse files here";
    dir.Write("bin.dfm", test::BinaryDfmBytes());
    TAppSettings settings;
    settings.general.readBinaryForms = false;
    // The form after the huge one must still get its notice: the failed allocation ends the check
    // of one file, not the run.
    EXPECT_EQ(RunChecker(settings, dir, {"big.dfm", "bin.dfm"}, true, false).findings,
              (std::vector<std::string>{
                  "Error|big.dfm|0|file|Cannot check file: std::bad_alloc",
                  "Info|bin.dfm|0|dfm|Binary DFM skipped (save as text to check it)"}));
}

// When binary forms are not read, both binary layouts (a bare stream and one behind a
// resource header) are skipped with one Info each, beside text forms that are checked; none
// of them is an error.
TEST(ProjectCheckTest, FolderWithBinaryForms) {
    TTempDir dir;
    // The one text form has a single control with TabOrder 0, which gives no finding, so the lines
    // expected at the end come from the binary forms alone.
    dir.Write("Text.dfm", "object F: TForm\n  object A: TEdit\n    TabOrder = 0\n  end\nend\n");
    dir.Write("Stream.dfm", std::string("TPF0\x06TForm1\x02\x46\x31\x00\x00", 14));
    dir.Write("sub/Resource.dfm", test::BinaryDfmBytes());
    // This form must not be collected: four forms are written, but the count below is 3 and no
    // finding names the Debug folder.
    dir.Write("Debug/Skipped.dfm", test::BinaryDfmBytes());
    TAppSettings settings;
    settings.general.readBinaryForms = false;
    TProjectChecker checker(settings);
    TFileList files;
    checker.CollectFiles(dir.Path(), files);
    EXPECT_EQ(files.Count(), 3);
    checker.Run(files, true, false);
    std::vector<std::string> lines = test::FindingLines(checker.Findings, dir.Path());
    // Sorting keeps the comparison free of the order in which the folder was walked.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Info|Stream.dfm|0|dfm|Binary DFM skipped (save as text to check it)",
                  "Info|sub/Resource.dfm|0|dfm|Binary DFM skipped (save as text to check it)"}));
}

TEST(ProjectCheckTest, CorpusFolderWithBinaryForms) {
    // 257 form files, 229 of them binary behind a resource header (see the corpus notes),
    // skipped with a notice each when binary forms are not read.
    ORVANE_REQUIRE_CORPUS(corpus, "TurboPack__AsyncPro");
    TAppSettings settings;
    settings.general.readBinaryForms = false;
    TProjectChecker checker(settings);
    TFileList files;
    checker.CollectFiles(corpus.string(), files);
    EXPECT_EQ(files.Count(), 257);
    checker.Run(files, true, false);
    int binary = 0, errors = 0;
    for (int i = 0; i < checker.Findings.Count(); ++i) {
        const TFinding& f = checker.Findings[i];
        // The comparison adds 0 or 1. Context and severity together pick out the skip notices, so
        // other findings in the text forms do not change the count.
        binary += f.Context == "dfm" && f.Severity == fsInfo;
        errors += f.Severity == fsError;
    }
    EXPECT_EQ(binary, 229);
    // This also covers the 28 forms that are not binary: a form that cannot be opened or parsed
    // would give an error finding.
    EXPECT_EQ(errors, 0);
}

// A recheck replaces the findings of the files it is given with those a run gives them now, and
// keeps the other files' findings and the run's own.
TEST(ProjectCheckTest, RecheckReplacesTheFindingsOfItsFilesOnly) {
    TTempDir dir;
    const char* const names[] = {"a.dfm", "b.dfm", "c.dfm"};
    TFileList files;
    for (const char* name : names) {
        dir.Write(name, kDuplicateForm);
        files.Add(dir / name);
    }
    TAppSettings settings;
    TProjectChecker checker(settings);
    checker.Run(files, TCheckSelection{"taborder"});
    // Added after the run, since Run clears the list. The empty file name ties it to no file, so
    // the recheck has to leave it alone.
    checker.Findings.Add(RuleFileNotChecked, "", 0, "", "of the run");
    // Picks the lines of one file by its name between the separators, as in "|a.dfm|". With an
    // empty name it looks for "||", which the run's own line holds.
    const auto of = [&dir](const TFindingList& findings, const std::string& name) {
        std::vector<std::string> lines;
        for (const std::string& line : test::FindingLines(findings, dir.Path()))
            if (line.find("|" + name + "|") != std::string::npos) lines.push_back(line);
        return lines;
    };
    // A reference, so the comparisons after the recheck see the changed list, while cBefore is a
    // copy taken earlier.
    const TFindingList& found = checker.Findings;
    const std::vector<std::string> cBefore = of(found, "c.dfm");
    // Without findings in c.dfm the later comparison would hold even if the recheck had dropped
    // them.
    ASSERT_FALSE(cBefore.empty());

    // a.dfm fixed, b.dfm changed to other findings.
    dir.Write("a.dfm", "object Form1: TForm1\nend\n");
    // The duplicate is gone, but the upper edit now has TabOrder 1 and the lower one 0, so b.dfm
    // still has findings, though others than before.
    dir.Write("b.dfm", "object Form1: TForm1\n  object A: TEdit\n    Left = 8\n    Top = 8\n"
                       "    TabOrder = 1\n  end\n  object B: TEdit\n    Left = 8\n    Top = 40\n"
                       "    TabOrder = 0\n  end\nend\n");
    checker.Recheck(files, {dir / "a.dfm", dir / "b.dfm"}, TCheckSelection{"taborder"});
    // A full run by a second checker gives the wanted result for b.dfm, so the recheck is held to
    // what a run reports and not to fixed texts.
    TProjectChecker fresh(settings);
    fresh.Run(files, TCheckSelection{"taborder"});
    EXPECT_EQ(of(found, "a.dfm"), std::vector<std::string>{});
    ASSERT_FALSE(of(fresh.Findings, "b.dfm").empty());
    EXPECT_EQ(of(found, "b.dfm"), of(fresh.Findings, "b.dfm"));
    EXPECT_EQ(of(found, "c.dfm"), cBefore);
    EXPECT_EQ(of(found, ""), std::vector<std::string>{"Error||0||of the run"});
}
