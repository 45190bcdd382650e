// The CI servers' report formats: exact output over a fixed set of findings, and the program's
// output for the sample project checked against schemas written from each importer's
// documentation (tests/cli/schemas).
#include "cli/ServerReports.h"

#include "checks/forms/TabOrder.h"
#include "checks/spelling/SpellCheck.h"
#include "cli/FindingIdentity.h"
#include "engine/ProjectCheck.h"
#include "input/FormResolver.h"
#include "support/ReportText.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The project lies one folder below the working folder, so the two bases give different paths:
// SonarQube and Code Climate name app/a.cpp, relative to WorkDir, while JUnit names a.cpp,
// relative to BaseDir. Finding 5 has no file and is dropped from the two JSON formats, so their
// issue 5 is finding 6 here.
class ServerReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FList.Add(RuleListedFileNotFound, "/repo/app/App.cbproj", 0, "project",
                  "File listed in project not found: x.cpp");
        FList.Add(RuleTabOrderDuplicate, "/repo/app/forms/F1.dfm", 5, "Form1: TForm1",
                  "Duplicate TabOrder 0: A, B");
        FList.Add(RuleUnknownWord, "/repo/app/a.cpp", 3, "comment", "Unknown word \"teh\"");
        // The same word in the same file and context, differing just in its line, gives the
        // repeated fingerprint that the Code Climate test needs.
        FList.Add(RuleUnknownWord, "/repo/app/a.cpp", 9, "comment", "Unknown word \"teh\"");
        FList.Add(RuleTabOrderGap, "/repo/app/forms/F1.dfm", 1, "Form1: TForm1",
                  "TabOrder values are not contiguous (0..2 for 2 controls)");
        FList.Add(RuleDictionaryProblem, "", 0, "dictionary", "libhunspell not found");
        // The ampersand and angle brackets need XML escapes. The byte 01 is not allowed in XML 1.0
        // even as a character reference, so the JUnit report has to replace it.
        FList.Add(RuleFormNotParsed, "/elsewhere/b&c.dfm", 2, "dfm", "Cannot parse <DFM>:\n\x01x");
        FReport.Path = "/repo/app/App.cbproj";
        FReport.BaseDir = "/repo/app/";
        FReport.WorkDir = "/repo/";
        // ok.cpp has no findings and shows that clean files are still reported as passing test
        // cases. The project file and the form outside the repository are not listed, though they
        // have findings.
        FReport.CheckedFiles = {"/repo/app/a.cpp", "/repo/app/forms/F1.dfm", "/repo/app/ok.cpp"};
        // These become the first two JUnit suites. The File suite follows although it is not named
        // here, and takes the findings about files and the run.
        FReport.Checks = {fcTabOrder, fcSpelling};
        for (int i = 0; i < FList.Count(); ++i)
            FReport.Findings.push_back(&FList[i]);
    }

    TFindingList FList;
    TReport FReport;
};

TEST_F(ServerReportsTest, Sonarqube) {
    const auto sonar = nlohmann::json::parse(test::ReportText(FReport, TOutputFormat::Sonarqube));
    // The run-wide finding has no file and is left out; rules are those the issues use.
    ASSERT_EQ(sonar["issues"].size(), 6u);
    // The context is appended to the message, since the format gets no separate field for it.
    EXPECT_EQ(sonar["issues"][1], nlohmann::json::parse(R"({"engineId": "orvane",
        "ruleId": "ORV1001", "primaryLocation": {"message": "Duplicate TabOrder 0: A, B [Form1: TForm1]",
        "filePath": "app/forms/F1.dfm", "textRange": {"startLine": 5}}})"));
    EXPECT_EQ(sonar["issues"][0]["primaryLocation"]["textRange"]["startLine"], 1);
    EXPECT_EQ(sonar["issues"][5]["primaryLocation"]["filePath"], "/elsewhere/b&c.dfm");

    // Collected in report order, which is ascending by id and not the order of the issues: the
    // project file rule comes first among the issues and last here. The rule used by two findings
    // is listed once, and the dictionary rule is missing because its finding was left out.
    std::vector<std::string> ids;
    for (const auto& rule : sonar["rules"])
        ids.push_back(rule["id"]);
    EXPECT_EQ(ids, (std::vector<std::string>{RuleTabOrderDuplicate.Id, RuleTabOrderGap.Id,
                                             RuleUnknownWord.Id, RuleFormNotParsed.Id,
                                             RuleListedFileNotFound.Id}));
    struct Case {
        const char* id;
        const char* attribute;
        const char* quality;
        const char* severity;
    };
    // The severity follows that of the findings: a warning gives MEDIUM, info gives LOW and an
    // error gives HIGH.
    const Case cases[] = {
        {RuleTabOrderDuplicate.Id, "LOGICAL", "RELIABILITY", "MEDIUM"},
        {RuleTabOrderGap.Id, "LOGICAL", "RELIABILITY", "LOW"},
        {RuleUnknownWord.Id, "CLEAR", "MAINTAINABILITY", "MEDIUM"},
        {RuleFormNotParsed.Id, "COMPLETE", "RELIABILITY", "HIGH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Looking the rule up by id keeps this table independent of the order checked above.
        const auto rule = *std::find_if(sonar["rules"].begin(), sonar["rules"].end(),
                                        [&](const auto& r) { return r["id"] == c.id; });
        EXPECT_EQ(rule["engineId"], "orvane");
        EXPECT_EQ(rule["cleanCodeAttribute"], c.attribute);
        EXPECT_EQ(rule["impacts"],
                  nlohmann::json::parse(std::string(R"([{"softwareQuality": ")") + c.quality +
                                        R"(", "severity": ")" + c.severity + "\"}]"));
    }
    EXPECT_EQ(sonar["rules"][0]["name"], "TabOrderDuplicate");
    // Just the beginning is compared, so the description may go on after the short text.
    EXPECT_TRUE(sonar["rules"][0]["description"].get<std::string>().starts_with(
        RuleTabOrderDuplicate.ShortDescription));
}

TEST_F(ServerReportsTest, Codeclimate) {
    const auto issues =
        nlohmann::json::parse(test::ReportText(FReport, TOutputFormat::Codeclimate));
    ASSERT_EQ(issues.size(), 6u);
    // The fingerprint is computed from BaseDir, although the path in the same issue is relative to
    // WorkDir. The first occurrence uses it without a suffix.
    const std::string word = FindingFingerprint(FList[2], "/repo/app/");
    EXPECT_EQ(issues[2], nlohmann::json::parse(R"({"type": "issue",
        "description": "Unknown word \"teh\" [comment]", "check_name": "ORV2001",
        "categories": ["Style"], "fingerprint": ")" +
                                               word + R"(", "severity": "minor",
        "location": {"path": "app/a.cpp", "lines": {"begin": 3}}})"));
    // The same finding on another line keeps the fingerprint, told apart by its occurrence.
    EXPECT_EQ(issues[3]["fingerprint"], word + "-2");
    struct Case {
        size_t index;
        const char* severity;
        const char* path;
        int line;
    };
    const Case cases[] = {
        {0, "minor", "app/App.cbproj", 1},
        {1, "minor", "app/forms/F1.dfm", 5},
        {4, "info", "app/forms/F1.dfm", 1},
        {5, "major", "/elsewhere/b&c.dfm", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(issues[c.index]["severity"], c.severity);
        EXPECT_EQ(issues[c.index]["location"]["path"], c.path);
        EXPECT_EQ(issues[c.index]["location"]["lines"]["begin"], c.line);
    }
}

// The totals add up over the suites: 3 + 3 + 6 tests and 1 + 2 + 3 failures. The TabOrder gap is
// mere information, so it goes to system-out and is not counted. The File suite has the three
// checked files plus a case for the project file, the run ("orvane") and the outside form. In the
// last failure the message attribute is folded to one line, giving two spaces, while the element
// text keeps the line break and replaces just the byte 01.
TEST_F(ServerReportsTest, Junit) {
    EXPECT_EQ(JunitReport(FReport),
              R"(<?xml version="1.0" encoding="UTF-8"?>
<testsuites name="Orvane" tests="12" failures="6">
  <testsuite name="TabOrder" tests="3" failures="1" errors="0" skipped="0">
    <testcase name="a.cpp" classname="orvane.TabOrder"/>
    <testcase name="forms/F1.dfm" classname="orvane.TabOrder">
      <failure message="line 5: Duplicate TabOrder 0: A, B" type="ORV1001">forms/F1.dfm:5: warning ORV1001: Duplicate TabOrder 0: A, B [Form1: TForm1]</failure>
      <system-out>forms/F1.dfm:1: info ORV1002: TabOrder values are not contiguous (0..2 for 2 controls) [Form1: TForm1]
</system-out>
    </testcase>
    <testcase name="ok.cpp" classname="orvane.TabOrder"/>
  </testsuite>
  <testsuite name="Spelling" tests="3" failures="2" errors="0" skipped="0">
    <testcase name="a.cpp" classname="orvane.Spelling">
      <failure message="line 3: Unknown word &quot;teh&quot;" type="ORV2001">a.cpp:3: warning ORV2001: Unknown word &quot;teh&quot; [comment]</failure>
      <failure message="line 9: Unknown word &quot;teh&quot;" type="ORV2001">a.cpp:9: warning ORV2001: Unknown word &quot;teh&quot; [comment]</failure>
    </testcase>
    <testcase name="forms/F1.dfm" classname="orvane.Spelling"/>
    <testcase name="ok.cpp" classname="orvane.Spelling"/>
  </testsuite>
  <testsuite name="File" tests="6" failures="3" errors="0" skipped="0">
    <testcase name="a.cpp" classname="orvane.File"/>
    <testcase name="forms/F1.dfm" classname="orvane.File"/>
    <testcase name="ok.cpp" classname="orvane.File"/>
    <testcase name="App.cbproj" classname="orvane.File">
      <failure message="File listed in project not found: x.cpp" type="ORV3004">App.cbproj: warning ORV3004: File listed in project not found: x.cpp [project]</failure>
    </testcase>
    <testcase name="orvane" classname="orvane.File">
      <failure message="libhunspell not found" type="ORV3005">orvane: error ORV3005: libhunspell not found [dictionary]</failure>
    </testcase>
    <testcase name="/elsewhere/b&amp;c.dfm" classname="orvane.File">
      <failure message="line 2: Cannot parse &lt;DFM&gt;:  x" type="ORV3002">/elsewhere/b&amp;c.dfm:2: error ORV3002: Cannot parse &lt;DFM&gt;:
 x [dfm]</failure>
    </testcase>
  </testsuite>
</testsuites>
)");
}

// Runs the command through the shell and returns its exit status and standard output. The status
// is -1 if the pipe cannot be opened or the process did not exit normally, for example when killed
// by a signal. Error output is included if the command redirects it itself.
std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[4096];
    // Reads until end of file before pclose waits for the process, so a long output cannot fill
    // the pipe and block the command.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A file that cannot be opened gives an empty string, so a missing report shows up as a failed
// search or parse in the caller.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real program on the sample project, started in the repository's root as a CI job is:
// each format passes the schema of its importer.
TEST(ServerReportsProgramTest, SampleReportsMatchTheImportersSchemas) {
    const std::string source = ORVANE_SOURCE_DIR;
    // The process id keeps test runs going on at the same time apart; what an earlier process with
    // the same id left behind is removed first.
    const fs::path dir = fs::temp_directory_path() / ("orvane_server_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The cd matters because the report paths are relative to the folder the program runs in. The
    // configuration path lies in the folder just emptied, and this test does not create a file
    // there.
    const std::string cli = "cd '" + source + "' && '" + std::string(ORVANE_BIN_DIR) +
                            "/orvane-cli' --quiet --check all --config '" +
                            (dir / "none.cfg").string() + "'";
    const std::string schemas = source + "/tests/cli/schemas/";
    struct Case {
        const char* format;
        std::string validator; // given the report's path at the end
        const char* file;      // how the report names a form of the sample
    };
    // The first two formats name the form from the repository root, JUnit from the project's
    // folder, hence the shorter name in the last row.
    const Case cases[] = {
        {"sonarqube",
         "python3 '" + schemas + "validate-json.py' '" + schemas +
             "sonarqube-generic-issues.schema.json'",
         "\"examples/sample/MainForm.dfm\""},
        {"codeclimate",
         "python3 '" + schemas + "validate-json.py' '" + schemas +
             "gitlab-codequality.schema.json'",
         "\"examples/sample/MainForm.dfm\""},
        {"junit", "xmllint --noout --schema '" + schemas + "junit.xsd'",
         "<testcase name=\"MainForm.dfm\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const fs::path report = dir / c.format;
        // Status 1 is the expected result for the sample, whose reports contain issues; 0 would
        // fail here.
        EXPECT_EQ(Shell(cli + " --format " + c.format + " --output '" + report.string() +
                        "' examples/sample/SampleApp.cbproj")
                      .first,
                  1);
        // Joining error output to standard output puts the validator's complaints into the failure
        // message.
        const auto [status, out] = Shell(c.validator + " '" + report.string() + "' 2>&1");
        EXPECT_EQ(status, 0) << out;
        // Servers read paths relative to the checkout (the folder the checker ran in); test
        // reports name files as the text report does.
        EXPECT_NE(ReadFile(report).find(c.file), std::string::npos);
    }

    // What a schema cannot say: every issue names a rule of the report, fingerprints differ.
    const auto sonar = nlohmann::json::parse(ReadFile(dir / "sonarqube"));
    std::set<std::string> rules;
    for (const auto& rule : sonar["rules"])
        rules.insert(rule["id"].get<std::string>());
    // Guards the loop below, which would pass without checking anything if there were no issues.
    EXPECT_FALSE(sonar["issues"].empty());
    for (const auto& issue : sonar["issues"])
        EXPECT_TRUE(rules.contains(issue["ruleId"].get<std::string>())) << issue.dump();
    const auto gitlab = nlohmann::json::parse(ReadFile(dir / "codeclimate"));
    // insert reports false in its second member when the value is already in the set, so a
    // repeated fingerprint fails at the issue that repeats it.
    std::set<std::string> fingerprints;
    for (const auto& issue : gitlab)
        EXPECT_TRUE(fingerprints.insert(issue["fingerprint"].get<std::string>()).second)
            << issue.dump();
    fs::remove_all(dir);
}

} // namespace
} // namespace orvane
