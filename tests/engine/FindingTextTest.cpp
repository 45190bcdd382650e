// Tests of relative file names and the CSV export of findings.
#include "engine/FindingText.h"

#include "base/Paths.h"
#include "checks/forms/TabOrder.h"
#include "engine/ProjectCheck.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace orvane {
namespace {

// A name loses the base only if it starts with the whole base, closing delimiter included: with
// base /p/, /p/src/a.cpp becomes src/a.cpp, while /pq/a.cpp stays whole. On Windows the match also
// ignores case and the kind of separator.
TEST(FindingTextTest, RelativeName) {
    struct Case {
        const char* name;
        const char* base;
        const char* file;
        const char* want;
    };
    const Case cases[] = {
        {"below base", "/p/", "/p/src/a.cpp", "src/a.cpp"},
        {"outside base", "/p/", "/q/a.cpp", "/q/a.cpp"},
#ifdef _WIN32
        {"case and separators differ", "/P/", "\\p\\a.cpp", "a.cpp"},
#else
        {"case differs", "/P/", "/p/a.cpp", "/p/a.cpp"},
#endif
        {"empty base", "", "/p/a.cpp", "/p/a.cpp"},
        {"empty name", "/p/", "", ""},
        {"prefix without delimiter", "/p/", "/pq/a.cpp", "/pq/a.cpp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RelativeName(c.base, c.file), c.want);
    }
}

TEST(FindingTextTest, BaseDirOf) {
    // The folder exists on disk but App.cbproj does not, so BaseDirOf must give a project's folder
    // without the project file being there.
    const std::string folder = test::MakeTempFolder("orvane_findingtext");
    const std::filesystem::path dir = folder;
    EXPECT_EQ(BaseDirOf(folder), folder + PathDelim);
    // A delimiter already at the end is not doubled, so the result can serve directly as the base
    // for RelativeName.
    EXPECT_EQ(BaseDirOf(folder + PathDelim), folder + PathDelim);
    EXPECT_EQ(BaseDirOf(folder + PathDelim + "App.cbproj"), folder + PathDelim);
    // EXPECT failures do not end the test, so the folder is removed even when a comparison above
    // fails.
    std::filesystem::remove_all(dir);
}

TEST(FindingTextTest, CsvQuote) {
    struct Case {
        const char* name;
        const char* value;
        const char* want;
    };
    const Case cases[] = {
        {"plain", "abc", "\"abc\""},
        {"empty", "", "\"\""},
        {"quote doubled", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"comma and line break kept", "a,b\r\nc", "\"a,b\r\nc\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvQuote(c.value), c.want);
    }
}

TEST(FindingTextTest, CsvText) {
    TFindingList list;
    list.Add(RuleTabOrderDuplicate, "/p/Unit1.dfm", 12, "Form1: TForm1",
             "Duplicate TabOrder 0: A, B");
    list.Add(RuleDictionaryProblem, "", 0, "dictionary", "say \"no\"");
    list.Add(RuleBinaryFormSkipped, "/elsewhere/x.dfm", 0, "dfm", "a,b");
    // The pointers are taken after the last Add, so they hold whatever adding does to the list's
    // storage.
    std::vector<const TFinding*> rows{&list[0], &list[1], &list[2]};
    // Severity comes from the rule, as Add is given none. Line numbers and the header go unquoted.
    EXPECT_EQ(CsvText(rows, "/p/"),
              "Severity,File,Line,Context,Message\r\n"
              "\"Warning\",\"Unit1.dfm\",12,\"Form1: TForm1\",\"Duplicate TabOrder 0: A, B\"\r\n"
              "\"Error\",\"\",0,\"dictionary\",\"say \"\"no\"\"\"\r\n"
              "\"Info\",\"/elsewhere/x.dfm\",0,\"dfm\",\"a,b\"\r\n");
    // No rows still give the header line.
    EXPECT_EQ(CsvText({}, "/p/"), "Severity,File,Line,Context,Message\r\n");
}

} // namespace
} // namespace orvane
