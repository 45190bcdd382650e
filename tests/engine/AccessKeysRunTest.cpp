// The access-key check inside a run: chosen on its own or with the others, its settings
// switches, unreadable forms, and the whole corpus without errors.
#include "base/FileIO.h"
#include "dfm/DfmParser.h"
#include "engine/EngineTestSupport.h"
#include "engine/ProjectCheck.h"
#include "settings/Settings.h"
#include "support/Corpus.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvane {
namespace {

const char* const KeysForm = "object Form1: TForm1\n"
                             "  object btnFind: TButton\n"
                             "    Caption = '&Find'\n"
                             "    TabOrder = 0\n"
                             "  end\n"
                             "  object cbFilter: TCheckBox\n"
                             "    Caption = '&Filter'\n"
                             "    TabOrder = 0\n"
                             "  end\n"
                             "  object lblName: TLabel\n"
                             "    Caption = '&Name'\n"
                             "  end\n"
                             "end\n";

TEST(AccessKeysRunTest, SelectionAndSettings) {
    test::TTempDir dir;
    dir.Write("Keys.dfm", KeysForm);
    dir.Write("Old.dfm", test::BinaryDfmBytes());
    const std::string duplicate = "Warning|Keys.dfm|6|Form1: TForm1|Duplicate access key Alt+F: "
                                  "btnFind, cbFilter";
    const std::string dead = "Warning|Keys.dfm|10|Form1: TForm1|Access key Alt+N of lblName does "
                             "nothing: FocusControl is not set";
    const std::string tabOrder =
        "Warning|Keys.dfm|2|Form1: TForm1|Duplicate TabOrder 0: btnFind, cbFilter";
    const std::string binary = "Info|Old.dfm|0|dfm|Binary DFM skipped (save as text to check it)";
    struct Case {
        const char* name;
        TCheckSelection checks;
        bool deadKeys;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"access keys alone", {false, false, true}, true, {binary, dead, duplicate}},
        {"with TabOrder", {true, false, true}, true, {binary, dead, tabOrder, duplicate}},
        {"dead keys switched off", {false, false, true}, false, {binary, duplicate}},
        {"TabOrder alone", {true, false, false}, true, {binary, tabOrder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAppSettings settings;
        // The fixture's binary form is a stub: it stands for a file the user keeps skipped.
        settings.general.readBinaryForms = false;
        settings.accessKeys.checkDeadKeys = c.deadKeys;
        TProjectChecker checker(settings);
        TFileList files;
        checker.CollectFiles(dir.Path(), files);
        checker.Run(files, c.checks);
        std::vector<std::string> lines = test::FindingLines(checker.Findings, dir.Path());
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, c.want);
    }
}

TEST(AccessKeysRunTest, CorpusRunsWithoutErrors) {
    ORVANE_REQUIRE_CORPUS(corpus, "");
    TAppSettings settings;
    TProjectChecker checker(settings);
    TFileList files;
    checker.CollectFiles(corpus.string(), files);
    checker.Run(files, TCheckSelection{false, false, true});
    int keys = 0;
    for (int i = 0; i < checker.Findings.Count(); ++i) {
        const TFinding& f = checker.Findings[i];
        SCOPED_TRACE(test::FindingLine(f));
        EXPECT_NE(f.Severity, fsError);
        if (f.Category != fcAccessKeys) continue;
        ++keys;
        // Binary forms have no lines.
        if (!IsBinaryDfm(ReadFileBytes(f.FileName))) {
            EXPECT_GE(f.Line, 1);
        }
        EXPECT_FALSE(f.Context.empty());
    }
    EXPECT_GT(keys, 0);
}

} // namespace
} // namespace orvane
