// orvane-cli end to end: a small project with known findings checked in-process through
// RunCli in every format, the hiding rules, baselines and exit statuses; and the real program
// on the bundled sample project.
#include "cli/CliApp.h"

#include "checks/spelling/HunspellApi.h"
#include "support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#ifdef _WIN32
#include <process.h>
// The Windows runtime calls this function _getpid; the alias lets the folder names below be built
// by the same code on every system.
#define getpid _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Drives the command line in two ways: RunCli is called in-process with string streams, and on
// POSIX systems the built program is also started through a shell. The main fixture lays down a
// fresh project and configuration for each test; a test alters those files, calls Run, and
// compares the status, output and error text that come back. Files must be changed before the
// call, since a run reads what is on disk at that moment. The tests expect RunCli to return 0 when
// nothing is left to report, 1 when there are findings and 2 when the run could not be done.
struct TCliResult {
    int Status;
    std::string Out;
    std::string Err;
};

// Creates missing parent folders first, so a test can name a file in a new subfolder, and replaces
// a file that already exists. Binary mode keeps "\n" and raw bytes unchanged on Windows. The
// temporary stream closes at the end of its statement, so the text is on disk before the next run
// reads it.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Binary mode again, so that texts read before and after a run compare byte for byte. A file that
// cannot be opened yields an empty string, not an exception.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

#ifndef _WIN32
// Runs a shell command; its exit status and standard output.
std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[4096];
    // Reads until fread returns 0 and appends exactly the n bytes received, since the buffer is
    // not zero-terminated. The pipe is drained before pclose, so a program with much output is not
    // cut off. Only standard output arrives here; a command that needs its error text too must
    // redirect it.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit status: on Linux, exit 1 arrives as 256 and
    // WEXITSTATUS turns it back into 1. A program ended by a signal has no exit status and gives
    // -1, which no normal exit can produce.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
#endif

// A project with one finding of each common kind: a listed file that is missing, a misspelt
// comment, a form with a duplicate TabOrder and a misspelt caption, a binary form, and a
// misspelt comment in a subfolder.
class CliAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test and process: other builds may run the same tests at once.
        FDir = fs::temp_directory_path() /
               ("orvane_cli_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(getpid()));
        // Clears what an interrupted run with the same process id may have left, so that no stray
        // file joins the project.
        fs::remove_all(FDir);
        // Missing.cpp is never written, which makes the project finding. Unit1.dfm is not listed
        // here, yet the runs find it through Unit1.cpp, as the ListFiles test shows. The order of
        // these entries is also the order in which the expected texts name the files.
        WriteFile(FDir / "App.cbproj", "<Project>\n"
                                       "  <CppCompile Include=\"Unit1.cpp\"/>\n"
                                       "  <CppCompile Include=\"Missing.cpp\"/>\n"
                                       "  <CppCompile Include=\"Sub\\Other.cpp\"/>\n"
                                       "  <FormResources Include=\"Old.dfm\"/>\n"
                                       "</Project>\n");
        WriteFile(FDir / "Unit1.cpp", "// The main unit has a mistaek\nint x;\n");
        WriteFile(FDir / "Unit1.dfm", "object Form1: TForm1\n"
                                      "  Left = 0\n"
                                      "  Top = 0\n"
                                      "  Caption = 'Main windw'\n"
                                      "  object Button1: TButton\n"
                                      "    Left = 8\n"
                                      "    Top = 8\n"
                                      "    TabOrder = 0\n"
                                      "  end\n"
                                      "  object Button2: TButton\n"
                                      "    Left = 100\n"
                                      "    Top = 8\n"
                                      "    TabOrder = 0\n"
                                      "  end\n"
                                      "end\n");
        WriteFile(FDir / "Sub" / "Other.cpp", "/* A speling slip */\n");
        // A binary inherited form whose ancestor is nowhere: checked, with one Info.
        WriteFile(FDir / "Old.dfm", std::string("TPF0\xF1\x06TForm1\x05"
                                                "Form1\x00\x00",
                                                20));
        // An empty object leaves every setting at its default. Tests that need other settings
        // overwrite this file before they call Run.
        WriteConfig("{}");
    }
    void TearDown() override { fs::remove_all(FDir); }

    void WriteConfig(const std::string& json) { WriteFile(FDir / "orvane.cfg", json); }
    // Uses the system's own separators, unlike Dir, so it can be compared directly with a path the
    // program repeats as given.
    std::string Project() const { return (FDir / "App.cbproj").string(); }
    // Spelt with '/' on every system; what the program writes is compared through Slashed.
    std::string Dir() const { return FDir.generic_string(); }

    // Takes the arguments by value, so putting --config in front leaves the caller's list
    // unchanged. RunCli is called without its fourth argument, which means no progress bar: the
    // error text then holds just the messages and the summary.
    TCliResult Run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--config", (FDir / "orvane.cfg").string()});
        std::ostringstream out, err;
        const int status = RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }

    fs::path FDir;
};

const std::string AllFindingsText =
    "App.cbproj: warning: File listed in project not found: Missing.cpp [project]\n"
    "Unit1.cpp:1: warning: Unknown word \"mistaek\" [comment]\n"
    "Unit1.dfm:5: warning: Duplicate TabOrder 0: Button1, Button2 [Form1: TForm1]\n"
    "Unit1.dfm:4: warning: Unknown word \"windw\" [Form1.Caption]\n"
    "Sub/Other.cpp:1: warning: Unknown word \"speling\" [comment]\n"
    "Old.dfm: info: Ancestor form of TForm1 not found; checked without it [dfm]\n";

// The steps build on each other: a dry run, the real fix, a second fix that finds nothing to do,
// and then a fresh copy of the form made read-only. Reordering them changes what each one finds on
// disk.
TEST_F(CliAppTest, FixTabOrder) {
    const std::string before = ReadFile(FDir / "Unit1.dfm");
    const std::string diff = "--- a/Unit1.dfm\n+++ b/Unit1.dfm\n"
                             "@@ -10,6 +10,6 @@\n"
                             "   object Button2: TButton\n"
                             "     Left = 100\n"
                             "     Top = 8\n"
                             "-    TabOrder = 0\n"
                             "+    TabOrder = 1\n"
                             "   end\n"
                             " end\n";
    const TCliResult dry = Run({"--fix", "taborder", "--dry-run", Project()});
    EXPECT_EQ(dry.Out, diff);
    // The count of findings left does not include the missing project file, which the check
    // further down still reports.
    EXPECT_EQ(dry.Err, "1 files to change, 1 containers fixed, 0 findings left\n");
    EXPECT_EQ(dry.Status, 0);
    // A dry run prints the change but must leave the form byte for byte as it was. The real fix
    // below relies on that to produce the same diff.
    EXPECT_EQ(ReadFile(FDir / "Unit1.dfm"), before);

    const TCliResult fixed = Run({"--fix", "taborder", Project()});
    EXPECT_EQ(fixed.Out, diff);
    EXPECT_EQ(fixed.Err, "1 files changed, 1 containers fixed, 0 findings left\n");
    EXPECT_EQ(fixed.Status, 0);
    const TCliResult again = Run({"--fix", "taborder", Project()});
    // With the form already repaired there is no diff, which shows that a fix does not renumber
    // values that are already distinct.
    EXPECT_EQ(again.Out, "");
    EXPECT_EQ(again.Status, 0);
    // A separate check confirms that the written form has no duplicate left; the project warning
    // is all that remains.
    EXPECT_EQ(Run({"--check", "taborder", "--no-info", Project()}).Out,
              "App.cbproj: warning: File listed in project not found: Missing.cpp [project]\n");

    // A read-only form is left as it is: an error.
    WriteFile(FDir / "Unit1.dfm", before);
    // Replaces all permissions with owner read, so the file can still be read and checked but not
    // written.
    fs::permissions(FDir / "Unit1.dfm", fs::perms::owner_read);
    const TCliResult readOnly = Run({"--fix", "taborder", "--quiet", Project()});
    EXPECT_EQ(readOnly.Out, "");
    EXPECT_EQ(readOnly.Err, "Unit1.dfm: error: Not written: the file is read-only [file]\n");
    EXPECT_EQ(readOnly.Status, 2);
    // The failed fix must not have touched the form, not even in part.
    EXPECT_EQ(ReadFile(FDir / "Unit1.dfm"), before);
    EXPECT_EQ(Run({"--fix", "spelling", Project()}).Status, 2);
    // Windows removes no read-only file: writable again, it goes with the folder.
    fs::permissions(FDir / "Unit1.dfm", fs::perms::owner_write, fs::perm_options::add);
}

// Each case writes its own configuration and compares the whole report, so a finding that should
// be hidden and one that should not be fail alike.
TEST_F(CliAppTest, TextAndHidingRules) {
    const std::string missing =
        "App.cbproj: warning: File listed in project not found: Missing.cpp [project]\n";
    const std::string duplicate =
        "Unit1.dfm:5: warning: Duplicate TabOrder 0: Button1, Button2 [Form1: TForm1]\n";
    const std::string binary =
        "Old.dfm: info: Ancestor form of TForm1 not found; checked without it [dfm]\n";
    struct Case {
        const char* name;
        const char* config;
        std::vector<std::string> args;
        std::string want;
        int status;
    };
    // The missing file is expected in every run on the project, even with all checks disabled,
    // because it comes from reading the project and not from a check. The Info about Old.dfm goes
    // away once no check is enabled.
    const Case cases[] = {
        {"checks enabled by default", "{}", {}, AllFindingsText, 1},
        {"explicit all", "{}", {"--check", "all"}, AllFindingsText, 1},
        {"taborder only", "{}", {"--check", "taborder"}, missing + duplicate + binary, 1},
        {"no info", "{}", {"--check", "taborder", "--no-info"}, missing + duplicate, 1},
        {"disabled spelling is skipped by default",
         R"({"spelling": {"enabled": false}})",
         {},
         missing + duplicate + binary,
         1},
        {"explicit check wins over disabled",
         R"({"tabOrder": {"enabled": false}})",
         {"--check", "taborder"},
         missing + duplicate + binary,
         1},
        {"all disabled checks nothing",
         R"({"tabOrder": {"enabled": false}, "spelling": {"enabled": false},
             "accessKeys": {"enabled": false}})",
         {},
         missing,
         1},
        {"ignored folder and file",
         R"({"general": {"ignoredPaths": ["IGNORED/Sub/", "IGNORED/Unit1.dfm"]}})",
         {},
         missing + "Unit1.cpp:1: warning: Unknown word \"mistaek\" [comment]\n" + binary,
         1},
        {"ignored word in any case",
         R"({"spelling": {"ignoreWords": ["MISTAEK", "Windw"]}})",
         {},
         missing + duplicate + "Sub/Other.cpp:1: warning: Unknown word \"speling\" [comment]\n" +
             binary,
         1},
        {"info only exits 0", "{}", {"--check", "taborder", "--no-info", "Unit1.cpp"}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string config = c.config;
        // The table cannot hold the real folder, whose name contains the test's name and process
        // id, so each "IGNORED/" is replaced here: "IGNORED/Sub/" becomes the project folder
        // followed by "/Sub/". Dir uses '/', so the path needs no escaping inside the JSON text.
        // The 8 is the length of the marker.
        for (size_t at; (at = config.find("IGNORED/")) != std::string::npos;)
            config.replace(at, 8, Dir() + "/");
        WriteConfig(config);
        std::vector<std::string> args = c.args;
        // A case runs on the project unless its last argument is a source file. Only the last case
        // names one, and that name is turned into a path inside the test folder.
        if (args.empty() || !args.back().ends_with(".cpp"))
            args.push_back(Project());
        else
            args.back() = (FDir / args.back()).string();
        const TCliResult result = Run(args);
        EXPECT_EQ(test::Slashed(result.Out), c.want);
        EXPECT_EQ(result.Status, c.status);
    }
}

// orvane.json beside the project adds to the program's lists; --no-project-config reads none;
// a damaged one is a Warning and the run goes on without it.
TEST_F(CliAppTest, ProjectConfiguration) {
    // The program's own list hides "windw" in every case below, so its finding appears in none of
    // the expected texts. In the first case the project's list hides "mistaek" as well, which
    // proves that the two lists are joined and neither replaces the other.
    WriteConfig(R"({"spelling": {"ignoreWords": ["windw"]}})");
    const std::string missing =
        "App.cbproj: warning: File listed in project not found: Missing.cpp [project]\n";
    const std::string mistake = "Unit1.cpp:1: warning: Unknown word \"mistaek\" [comment]\n";
    const std::string duplicate =
        "Unit1.dfm:5: warning: Duplicate TabOrder 0: Button1, Button2 [Form1: TForm1]\n";
    const std::string speling = "Sub/Other.cpp:1: warning: Unknown word \"speling\" [comment]\n";
    const std::string binary =
        "Old.dfm: info: Ancestor form of TForm1 not found; checked without it [dfm]\n";
    struct Case {
        const char* name;
        const char* projectJson;
        std::vector<std::string> args;
        std::string want;
    };
    const Case cases[] = {
        {"lists append, paths relative to the file",
         R"({"general": {"ignoredPaths": ["Sub/"]}, "spelling": {"ignoreWords": ["mistaek"]}})",
         {},
         missing + duplicate + binary},
        {"skipped on request",
         R"({"spelling": {"ignoreWords": ["mistaek"]}})",
         {"--no-project-config"},
         missing + mistake + duplicate + speling + binary},
        {"damaged file is a warning",
         "{\"spelling\": {\n  \"ignoreWords\": [\"mistaek\",]\n}}",
         {},
         "orvane.json:2: warning: Project configuration ignored: parse error at line 2, column "
         "29: syntax error while parsing value - unexpected ']'; expected '[', '{', or a "
         "literal [orvane.json]\n" +
             missing + mistake + duplicate + speling + binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites the file of the case before, so no setting carries over from one case to the
        // next.
        WriteFile(FDir / "orvane.json", c.projectJson);
        std::vector<std::string> args = c.args;
        args.push_back(Project());
        const TCliResult result = Run(args);
        EXPECT_EQ(test::Slashed(result.Out), c.want);
        // The missing file is reported in all three cases, so the status stays 1 whatever the word
        // lists hide.
        EXPECT_EQ(result.Status, 1);
    }
}

TEST_F(CliAppTest, SummaryOnStandardError) {
    EXPECT_EQ(Run({Project()}).Err, "4 files checked, 6 findings\n");
    EXPECT_EQ(Run({"--quiet", Project()}).Err, "");
}

// A single file is checked as what its extension says, and the summary counts the files a
// check read, not the files collected.
TEST_F(CliAppTest, SingleFilesAndTheFilesChecked) {
    WriteFile(FDir / "one.c", "/* A speling slip */\n");
    WriteFile(FDir / "Only.hpp", "#include \"Unit1.h\"\n// The hedaer\n");
    // The misspelling is a probe: if the header named by Only.hpp were checked as well, its case
    // would show a second finding and two files.
    WriteFile(FDir / "Unit1.h", "// Never read: only listed by an include\n// wrnog\n");
    WriteFile(FDir / "Src" / "a.cpp", "// a\n");
    WriteFile(FDir / "Src" / "b.h", "// b\n");
    WriteFile(FDir / "Src" / "c.cc", "// c\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string wantOut;
        std::string wantErr;
    };
    // The last two cases run on the same folder of three sources. The TabOrder check has no form
    // to read there and counts 0 files, while spelling reads all three, so the number depends on
    // the check chosen.
    const Case cases[] = {
        {"C source",
         {Dir() + "/one.c"},
         "one.c:1: warning: Unknown word \"speling\" [comment]\n",
         "1 files checked, 1 findings\n"},
        {"header checked as itself",
         {Dir() + "/Only.hpp"},
         "Only.hpp:2: warning: Unknown word \"hedaer\" [comment]\n",
         "1 files checked, 1 findings\n"},
        {"no form for the TabOrder check",
         {"--check", "taborder", Dir() + "/Src"},
         "",
         "0 files checked, 0 findings\n"},
        {"spelling reads them",
         {"--check", "spelling", Dir() + "/Src"},
         "",
         "3 files checked, 0 findings\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult result = Run(c.args);
        EXPECT_EQ(result.Out, c.wantOut);
        EXPECT_EQ(result.Err, c.wantErr);
        // These files yield a status of 1 exactly when the case expects some output.
        EXPECT_EQ(result.Status, c.wantOut.empty() ? 0 : 1);
    }
}

// A named file with an unsupported extension ends the run with status 2 and no report. The whole
// message is compared, so a change to the supported extensions must be made in this text too.
TEST_F(CliAppTest, AFileOfNoKnownKindIsAUsageError) {
    WriteFile(FDir / "notes.txt", "\"Unit1.cpp\"\n");
    const TCliResult result = Run({Dir() + "/notes.txt"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(test::Slashed(result.Err),
              "orvane-cli: " + Dir() +
                  "/notes.txt is none of the kinds of file Orvane reads: a VCL form "
                  "(.dfm), a FireMonkey form (.fmx), a C/C++ source (.cpp, .cc, .cxx, "
                  ".c), a C/C++ header (.h, "
                  ".hpp, .hh, .hxx, .inl), a Pascal unit (.pas, .inc), a Pascal "
                  "program or package (.dpr, .dpk), a resource script (.rc, .rc2, "
                  ".dlg), a project (.cbproj, .bpr, .bpk, .bdsproj, .cppproj, "
                  ".dproj), a project group (.groupproj, .bpg, .bdsgroup) or a "
                  "folder\n");
}

TEST_F(CliAppTest, ProgressBarOnlyOnTerminalWithoutQuiet) {
    // Built by hand because Run has no way to pass the terminal flag, the last argument of RunCli
    // here.
    const std::vector<std::string> args{"--config", (FDir / "orvane.cfg").string(), Project()};
    std::ostringstream out, err;
    RunCli(args, out, err, true);
    const std::string progress = err.str();
    // The bar is 30 characters wide and is first drawn before any file is done, already naming the
    // first one.
    EXPECT_TRUE(progress.starts_with("\r[" + std::string(30, '.') + "] 0% Unit1.cpp")) << progress;
    // Old.dfm is the last of four files, so three are done when its name appears: 75%. Three
    // quarters of 30 is 22.5, rounded down to 22 filled characters and 8 dots.
    EXPECT_NE(progress.find("\r[" + std::string(22, '#') + std::string(8, '.') + "] 75% Old.dfm"),
              std::string::npos)
        << progress;
    // The carriage return takes the cursor back to the start of the line, so the summary is
    // written over the bar and not after it.
    EXPECT_TRUE(progress.ends_with("\r4 files checked, 6 findings\n")) << progress;

    std::ostringstream quietOut, quietErr;
    std::vector<std::string> quiet = args;
    quiet.insert(quiet.begin(), "--quiet");
    RunCli(quiet, quietOut, quietErr, true);
    // With --quiet both the bar and the summary are gone, even though the terminal flag is still
    // true.
    EXPECT_EQ(quietErr.str(), "");
}

// Given the folder itself, the run reports names relative to it and does not use App.cbproj as a
// list, so Missing.cpp is not mentioned. The Info about Old.dfm is hidden by --no-info.
TEST_F(CliAppTest, FolderIsCheckedRelativeToIt) {
    const TCliResult result = Run({"--check", "taborder", "--no-info", Dir()});
    EXPECT_EQ(result.Out,
              "Unit1.dfm:5: warning: Duplicate TabOrder 0: Button1, Button2 [Form1: TForm1]\n");
}

// The access-key findings reach every format with their rule, and baselines hide them.
TEST_F(CliAppTest, AccessKeysInEveryFormat) {
    WriteFile(FDir / "Keys.dfm", "object Form2: TForm2\n"
                                 "  object btnFind: TButton\n"
                                 "    Caption = '&Find'\n"
                                 "  end\n"
                                 "  object cbFilter: TCheckBox\n"
                                 "    Caption = '&Filter'\n"
                                 "  end\n"
                                 "end\n");
    const std::string form = (FDir / "Keys.dfm").string();
    EXPECT_EQ(Run({"--check", "keys", form}).Out,
              "Keys.dfm:5: warning: Duplicate access key Alt+F: btnFind, cbFilter [Form2: "
              "TForm2]\n");
    // The clash belongs to its own check: asking for TabOrder alone on the same form reports
    // nothing.
    EXPECT_EQ(Run({"--check", "taborder", form}).Out, "");
    const struct {
        const char* format;
        const char* want;
    } formats[] = {
        {"csv", "\"Warning\",\"Keys.dfm\",5,\"Form2: TForm2\",\"Duplicate access key Alt+F"},
        {"github", "::warning file=Keys.dfm,line=5,title=Orvane AccessKeys::Duplicate access key"},
        {"json", "\"ruleId\": \"ORV4001\""},
        {"sarif", "\"ruleId\": \"ORV4001\""},
    };
    // Looks for one telling fragment per format and not the whole report. The JSON and SARIF rows
    // look for the rule id, the CSV and GitHub rows for the file, line and message.
    for (const auto& [format, want] : formats) {
        SCOPED_TRACE(format);
        const std::string out = Run({"--check", "keys", "--format", format, form}).Out;
        EXPECT_NE(out.find(want), std::string::npos) << out;
    }
    const std::string baseline = (FDir / "keys.baseline").string();
    // This run is made only for the file it writes. The next one reads that file, and with its
    // single finding hidden it returns 0.
    Run({"--check", "keys", "--write-baseline", baseline, form});
    const TCliResult hidden = Run({"--check", "keys", "--baseline", baseline, form});
    EXPECT_EQ(hidden.Out, "");
    EXPECT_EQ(hidden.Status, 0);
}

TEST_F(CliAppTest, ListFiles) {
    // Closes and reopens the raw string around Dir so that the ignored path is absolute and ends
    // in '/', which makes it a folder.
    WriteConfig(R"({"general": {"ignoredPaths": [")" + Dir() + R"(/Sub/"]}})");
    // Lists files without checking them. An ignored file is still listed, with a mark, and a
    // missing one appears as a warning at the end, which is what makes the status 1.
    const TCliResult result = Run({"--list-files", Project()});
    EXPECT_EQ(test::Slashed(result.Out),
              Dir() + "/Unit1.cpp\n" + Dir() + "/Unit1.dfm\n" + Dir() +
                  "/Sub/Other.cpp (ignored)\n" + Dir() + "/Old.dfm\n" +
                  "App.cbproj: warning: File listed in project not found: Missing.cpp [project]\n");
    EXPECT_EQ(result.Status, 1);
}

TEST_F(CliAppTest, DistinctWords) {
    WriteFile(FDir / "Sub" / "Other.cpp", "/* A speling slip */\n// speling again\n"
                                          "// Speling, and a mistaek\n");
    const TCliResult result = Run({"--check", "spelling", "--words", Project()});
    // Most frequent first, each with its first location; letter case does not count.
    EXPECT_EQ(test::Slashed(result.Out), "3 speling Sub/Other.cpp:1\n"
                                         "2 mistaek Unit1.cpp:1\n"
                                         "1 windw Unit1.dfm:4\n");
    EXPECT_EQ(result.Status, 1);
}

// Rows end in "\r\n" and the text fields are quoted, while the line number is not. A finding about
// a whole file has 0 in the Line column, so every row keeps five fields.
TEST_F(CliAppTest, Csv) {
    const TCliResult result = Run({"--format", "csv", "--check", "taborder", Project()});
    EXPECT_EQ(result.Out,
              "Severity,File,Line,Context,Message\r\n"
              "\"Warning\",\"App.cbproj\",0,\"project\",\"File listed in project not found: "
              "Missing.cpp\"\r\n"
              "\"Warning\",\"Unit1.dfm\",5,\"Form1: TForm1\",\"Duplicate TabOrder 0: Button1, "
              "Button2\"\r\n"
              "\"Info\",\"Old.dfm\",0,\"dfm\",\"Ancestor form of TForm1 not found; checked without "
              "it\"\r\n");
}

// Warnings become ::warning and the Info becomes ::notice. The line property is left out, not set
// to 0, when a finding is about the whole file. The title names the category, and the context
// moves to the end of the message.
TEST_F(CliAppTest, Github) {
    const TCliResult result = Run({"--format", "github", "--check", "taborder", Project()});
    EXPECT_EQ(result.Out,
              "::warning file=App.cbproj,title=Orvane File::File listed in project not found: "
              "Missing.cpp [project]\n"
              "::warning file=Unit1.dfm,line=5,title=Orvane TabOrder::Duplicate TabOrder 0: "
              "Button1, Button2 [Form1: TForm1]\n"
              "::notice file=Old.dfm,title=Orvane File::Ancestor form of TForm1 not found; checked "
              "without it [dfm]\n");
}

TEST_F(CliAppTest, JsonWithSuggestions) {
    const TCliResult result = Run({"--format", "json", "--suggest", Project()});
    const auto json = nlohmann::json::parse(result.Out);
    EXPECT_EQ(json["path"], Project());
    EXPECT_EQ(json["files"], 4);
    // Must be an ASSERT: the indexing below reads a constant JSON value, and going past the end of
    // its array is undefined.
    ASSERT_EQ(json["findings"].size(), 6u);
    // The second finding, as in the text report: the first is the missing project file.
    const auto& word = json["findings"][1];
    EXPECT_EQ(word["category"], "Spelling");
    EXPECT_EQ(word["severity"], "Warning");
    // This member holds the full path, and relativeFile the short name that the text report
    // prints.
    EXPECT_EQ(test::Slashed(word["file"].get<std::string>()), Dir() + "/Unit1.cpp");
    EXPECT_EQ(word["relativeFile"], "Unit1.cpp");
    EXPECT_EQ(word["line"], 1);
    EXPECT_EQ(word["word"], "mistaek");
    EXPECT_EQ(word["details"], "Text: The main unit has a mistaek");
    const auto& suggestions = word["suggestions"];
    EXPECT_LE(suggestions.size(), 8u);
    // The correct word may stand anywhere in the list, since the order of the suggestions comes
    // from the dictionary library.
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "mistake"), suggestions.end());
    // A finding without an unknown word still has the member, as an empty array, so a reader of
    // the report need not test whether it exists.
    EXPECT_EQ(json["findings"][0]["suggestions"], nlohmann::json::array());
}

TEST_F(CliAppTest, JsonOfUnconvertedBytesIsValid) {
    // Detection off: the bytes must reach the report unconverted.
    WriteConfig(
        R"({"general": {"fallbackCodepage": "no-such-codepage", "detectEncoding": false}})");
    // A lone 0xE9 followed by a space is not valid UTF-8, so copying it into the report as it
    // stands would make the JSON unreadable.
    WriteFile(FDir / "Unit1.cpp", "// Caf\xE9 has a mistaek\n");
    const TCliResult result = Run({"--format", "json", "--check", "spelling", Project()});
    const auto json = nlohmann::json::parse(result.Out);
    // The single byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD,
    // and the text around it is unchanged.
    EXPECT_EQ(json["findings"][1]["details"], "Text: Caf\xEF\xBF\xBD has a mistaek");
}

TEST_F(CliAppTest, SuggestionsRespectTheLimit) {
    // With a limit of 1, the closing bracket must follow directly after "mistake"; a second
    // suggestion would stand between them and fail the search.
    WriteConfig(R"({"spelling": {"maxSuggestions": 1}})");
    const TCliResult result = Run({"--check", "spelling", "--suggest", Project()});
    EXPECT_NE(result.Out.find("Unit1.cpp:1: warning: Unknown word \"mistaek\" (did you mean: "
                              "mistake) [comment]\n"),
              std::string::npos)
        << result.Out;
}

// With --output the report goes to the file in place of standard output, with the same text. The
// status still tells whether there were findings.
TEST_F(CliAppTest, OutputFile) {
    const fs::path report = FDir / "report.txt";
    const TCliResult result = Run({"--output", report.string(), Project()});
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(test::Slashed(ReadFile(report)), AllFindingsText);
    EXPECT_EQ(result.Status, 1);
}

TEST_F(CliAppTest, Failures) {
    // Well-formed JSON with a number where the list should be, so the failure comes from the
    // baseline's own checks and not from the parser.
    WriteFile(FDir / "damaged.json", "{\"orvaneBaseline\": 1, \"fingerprints\": 7}");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string wantErr;
    };
    const Case cases[] = {
        {"usage", {"--frobnicate", Project()}, "orvane-cli: unknown option --frobnicate\n"},
        {"path not found",
         {Dir() + "/nothing"},
         "orvane-cli: path not found: " + Dir() + "/nothing\n"},
        {"missing baseline",
         {"--baseline", Dir() + "/none.json", Project()},
         "orvane-cli: cannot read baseline " + Dir() + "/none.json: "},
        {"damaged baseline",
         {"--baseline", Dir() + "/damaged.json", Project()},
         "orvane-cli: baseline " + Dir() +
             "/damaged.json is damaged: \"fingerprints\" must be an "
             "array\n"},
        {"unwritable output",
         {"--output", Dir() + "/no/such/dir/out.txt", Project()},
         "orvane-cli: cannot write " + Dir() + "/no/such/dir/out.txt: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCliResult result = Run(c.args);
        EXPECT_EQ(result.Status, 2);
        // Only the start is compared, because the message for the missing baseline goes on with a
        // reason that is not fixed here. Standard output must stay empty, so a failed run cannot
        // be taken for a report without findings.
        EXPECT_TRUE(result.Err.starts_with(c.wantErr)) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

TEST_F(CliAppTest, BaselineRoundTrip) {
    const std::string baseline = Dir() + "/baseline.json";
    TCliResult result = Run({"--write-baseline", baseline, Project()});
    // Writing a baseline hides nothing in the same run: the status still reports the findings.
    // Only a later run with --baseline leaves them out.
    EXPECT_EQ(result.Status, 1);
    // The six findings have six different fingerprints, so each is an entry of its own with no
    // count above 1.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(baseline))["fingerprints"].size(), 6u);

    result = Run({"--baseline", baseline, Project()});
    EXPECT_EQ(result.Out, "");
    // Hidden findings are counted apart and do not affect the status.
    EXPECT_EQ(result.Err, "4 files checked, 0 findings, 6 hidden by the baseline\n");
    EXPECT_EQ(result.Status, 0);

    // Lines inserted above the findings move them but do not make them new.
    WriteFile(FDir / "Unit1.cpp", "\n\n\n// The main unit has a mistaek\nint x;\n");
    result = Run({"--baseline", baseline, Project()});
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Status, 0);

    // One new problem, and a second occurrence of an accepted one, are exactly what shows.
    WriteFile(FDir / "Unit1.cpp",
              "\n// The main unit has a mistaek\n// Another mistaek\nint x; // a wrnog word\n");
    result = Run({"--baseline", baseline, Project()});
    EXPECT_EQ(result.Out, "Unit1.cpp:3: warning: Unknown word \"mistaek\" [comment]\n"
                          "Unit1.cpp:4: warning: Unknown word \"wrnog\" [comment]\n");
    EXPECT_EQ(result.Err, "4 files checked, 2 findings, 6 hidden by the baseline\n");
    EXPECT_EQ(result.Status, 1);
}

// tests/data/sample-baseline.json holds the fingerprints the program gave the sample project's
// findings before each finding carried its rule (taken from that program's SARIF report):
// such a baseline still hides every finding. Binary forms were not read then.
TEST_F(CliAppTest, EarlierBaselineHidesTheSameFindings) {
    WriteConfig(R"({"general": {"readBinaryForms": false}})");
    // The folder macros must be string literals, because they are joined to the literals beside
    // them at compile time. The configuration written above still applies, as Run adds it here
    // too.
    const TCliResult result = Run({"--dict-dir", ORVANE_BIN_DIR "/dict", "--baseline",
                                   ORVANE_SOURCE_DIR "/tests/data/sample-baseline.json",
                                   ORVANE_SOURCE_DIR "/examples/sample/SampleApp.cbproj"});
    // This is the real test of compatibility: if fingerprints were computed differently now, the
    // stored ones would no longer match and the findings would appear.
    EXPECT_EQ(result.Out, "");
    // 16 of the baseline's 17: the gap test that found the 17th is off by default. The
    // skipped binary form is not among the files checked.
    EXPECT_EQ(result.Err, "12 files checked, 0 findings, 16 hidden by the baseline\n");
    EXPECT_EQ(result.Status, 0);
}

TEST_F(CliAppTest, WithoutHunspellSpellingReportsTheMissingLibrary) {
    // These names are not part of the fixture and outlive the test, so the defaults are put back
    // right after the run and before the expectations. Without that, later spelling tests would
    // look for a library that does not exist.
    SetHunspellLibraryNames({"libhunspell-not-here.so.0"});
    const TCliResult result = Run({"--check", "spelling", Project()});
    SetHunspellLibraryNames(DefaultHunspellLibraryNames());
    // A missing library does not stop the run: the project is still read and its warning is
    // printed before the error. The status is therefore 1, as for other findings, and not 2.
    EXPECT_EQ(result.Out,
              "App.cbproj: warning: File listed in project not found: Missing.cpp [project]\n"
              "orvane: error: libhunspell not found (install package libhunspell-1.7-0 or "
              "similar) [dictionary]\n");
    EXPECT_EQ(result.Status, 1);
}

TEST_F(CliAppTest, DictionaryFolderOption) {
    // The folder exists but is empty, so it is the dictionary that is missing and not the path.
    fs::create_directories(FDir / "nodict");
    const TCliResult result =
        Run({"--check", "spelling", "--dict-dir", (FDir / "nodict").string(), Project()});
    EXPECT_NE(result.Out.find("orvane: error: "), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find((FDir / "nodict").string()), std::string::npos) << result.Out;
    // No unknown word may appear, which shows that the run did not fall back on a dictionary from
    // another place.
    EXPECT_EQ(result.Out.find("Unknown word"), std::string::npos);
}

#ifndef _WIN32
// The real program on the bundled sample project, run by a POSIX shell (test.sh runs the
// Windows program under Wine itself).
class CliProgramTest : public ::testing::Test {
protected:
    // Defaults, whatever configuration the desktop application's tests left beside the program.
    static std::string Cli() {
        // The single quotes keep a path with spaces together as one argument in the shell.
        return "'" + std::string(ORVANE_BIN_DIR) + "/orvane-cli' --config '" +
               (fs::temp_directory_path() / "orvane-no-such-config.cfg").string() + "'";
    }
    static std::string Sample() { return std::string(ORVANE_SOURCE_DIR) + "/examples/sample"; }
};

TEST_F(CliProgramTest, SmokeOnSample) {
    const auto [status, out] =
        Shell(Cli() + " --quiet --check all '" + Sample() + "/SampleApp.cbproj'");
    EXPECT_EQ(status, 1);
    // Only fragments are searched for, so the sample may gain other findings without breaking this
    // test. The path of the missing file keeps its backslash even on POSIX systems.
    for (const char* line : {
             "SampleApp.cbproj: warning: File listed in project not found: "
             "Reports\\ReportForm.cpp [project]\n",
             "warning: Duplicate TabOrder ",
             "warning: Unknown word \"Recieve\" [comment]\n",
         }) {
        SCOPED_TRACE(line);
        EXPECT_NE(out.find(line), std::string::npos) << out;
    }
    const auto [versionStatus, version] = Shell(Cli() + " --version");
    EXPECT_EQ(versionStatus, 0);
    // Only the name before the number is fixed, so a new version needs no change here.
    EXPECT_TRUE(version.starts_with("orvane-cli ")) << version;
    // The binary About box is read, not skipped.
    EXPECT_EQ(out.find("Binary DFM skipped"), std::string::npos);
}

TEST_F(CliProgramTest, SpellingOnSampleFolder) {
    // Passes the folder and not the project file, so this also covers collecting files by folder
    // in the real program.
    const auto [status, out] = Shell(Cli() + " --quiet --check spelling '" + Sample() + "'");
    EXPECT_EQ(status, 1);
    for (const char* word :
         {"\"skiped\"", "\"Recieve\"", "\"opne\"", "\"Prefrences\"", "\"Britian\""}) {
        SCOPED_TRACE(word);
        // The quotes around each word are part of the search, so a longer word that merely
        // contains it does not match.
        EXPECT_NE(out.find(std::string("Unknown word ") + word), std::string::npos) << out;
    }
    EXPECT_EQ(out.find("TabOrder"), std::string::npos);
}

TEST_F(CliProgramTest, SarifOfSampleValidates) {
    // Shell returns the status of "command -v", which is not 0 when node cannot be found. That is
    // a skip, since the validator cannot run without it; a validator missing while node is present
    // is a failure instead.
    if (Shell("command -v node >/dev/null 2>&1").first != 0)
        GTEST_SKIP() << "node is not installed";
    const std::string validator =
        std::string(ORVANE_SOURCE_DIR) + "/tools/sarif/node_modules/.bin/sarif-multitool";
    ASSERT_TRUE(fs::exists(validator))
        << "SARIF validator missing: run ./test.sh or npm ci --prefix tools/sarif";
    // This fixture has no folder of its own, so the test makes one, named by process id to keep
    // simultaneous runs apart.
    const fs::path dir =
        fs::temp_directory_path() / ("orvane_cli_sarif_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string log = (dir / "sample.sarif").string();
    const std::string verdict = (dir / "verdict.sarif").string();
    // Status 1 is expected because the sample has findings; the log is written all the same, and
    // the validator below needs it.
    EXPECT_EQ(Shell(Cli() + " --quiet --check all --format sarif --output '" + log + "' '" +
                    Sample() + "/SampleApp.cbproj'")
                  .first,
              1);
    // The redirection brings the validator's error text into out, so that a failed assertion can
    // show it.
    const auto [status, out] =
        Shell("'" + validator + "' validate --output '" + verdict + "' '" + log + "' 2>&1");
    ASSERT_EQ(status, 0) << out;
    const auto report = nlohmann::json::parse(ReadFile(verdict));
    for (const auto& result : report["runs"][0]["results"]) {
        // In SARIF a result without a level counts as a warning, which is why that is the default
        // here. The validator's warnings and notes are accepted; only errors fail.
        EXPECT_NE(result.value("level", "warning"), "error") << result.dump();
    }
    const auto sarif = nlohmann::json::parse(ReadFile(log));
    // A log without results could pass validation and prove little, so the log itself must contain
    // findings.
    EXPECT_FALSE(sarif["runs"][0]["results"].empty());
    fs::remove_all(dir);
}
#endif

} // namespace
} // namespace orvane
