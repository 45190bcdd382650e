// orvane-cli only reads the checked tree: every check, every format and every way of opening
// leaves each file, link and folder in it as it was and adds nothing; the configuration file
// inside the tree is never written; the report and baseline files go only where asked.
#include "cli/CliApp.h"
#include "engine/EngineTestSupport.h"
#include "engine/TreeSnapshot.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

using namespace orvane;
using orvane::test::TTempDir;

TEST(ReadOnlyCliTest, ChecksChangeNothing) {
    TTempDir dir;
    TTempDir outDir;
    test::BuildCheckedTree(dir.Path());
    const test::TTreeSnapshot before = test::TakeSnapshot(dir.Path());

    const std::string tree = dir.Path();
    const std::string report = outDir / "report.sarif";
    const std::string baseline = outDir / "baseline.json";
    const std::vector<std::vector<std::string>> runs = {
        {"--check", "all", tree},
        {"--check", "all", "--format", "csv", "--suggest", tree},
        {"--check", "all", "--format", "json", "--no-info", tree + "/sample"},
        {"--check", "all", "--format", "sarif", "--output", report,
         tree + "/sample/SampleApp.cbproj"},
        {"--check", "all", "--format", "github", "--write-baseline", baseline, tree + "/legacy"},
        {"--check", "all", "--baseline", baseline, tree + "/legacy"},
        {"--check", "taborder", tree + "/legacy/Legacy.bpr"},
        {"--check", "spelling", "--suggest", tree + "/extra/Ansi.cpp"},
        {"--list-files", tree},
        {tree + "/sample/MainForm.dfm"},
    };
    for (std::vector<std::string> args : runs) {
        SCOPED_TRACE(args.back() + " " + args.front());
        args.insert(args.begin(), {"--quiet", "--config", tree + "/orvane.cfg", "--dict-dir",
                                   ORVANE_BIN_DIR "/dict"});
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(args, out, err);
        EXPECT_TRUE(status == 0 || status == 1) << err.str();
        EXPECT_EQ(err.str(), "");
    }
    // A fix with --dry-run prints its diff and what it leaves (on standard error), and writes
    // nothing.
    for (const char* fix : {"taborder", "keys"}) {
        SCOPED_TRACE(fix);
        std::ostringstream out;
        std::ostringstream err;
        const int status =
            RunCli({"--quiet", "--config", tree + "/orvane.cfg", "--fix", fix, "--dry-run", tree},
                   out, err);
        EXPECT_TRUE(status == 0 || status == 1) << err.str();
    }
    EXPECT_TRUE(test::TakeSnapshot(outDir.Path()).count("report.sarif"));
    EXPECT_TRUE(test::TakeSnapshot(outDir.Path()).count("baseline.json"));

    // The program itself, as a build script would run it.
    const std::string command = "'" ORVANE_BIN_DIR "/orvane-cli' --quiet --check all --config '" +
                                tree + "/orvane.cfg' '" + tree + "' > /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);

    EXPECT_EQ(test::Differences(before, test::TakeSnapshot(dir.Path())),
              std::vector<std::string>{});
}
