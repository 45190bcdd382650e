// The report formats of orvane-cli over a fixed set of findings.
#include "cli/ReportWriters.h"

#include "checks/forms/TabOrder.h"
#include "checks/spelling/SpellCheck.h"
#include "cli/FindingRules.h"
#include "engine/ProjectCheck.h"
#include "engine/Rules.h"
#include "input/FormResolver.h"
#include "support/ReportText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orvane {
namespace {

// The tests refer to findings by the order they are added here: 0 project file, 1 duplicate, 2
// unknown word, 3 gap, 4 run-wide, 5 outside the base folder. Expected rows, Suggestions and the
// SARIF case table rely on these positions, so a new finding in the middle shifts them all.
class ReportWritersTest : public ::testing::Test {
protected:
    void SetUp() override {
        FList.Add(RuleListedFileNotFound, "/p/App.cbproj", 0, "project",
                  "File listed in project not found: x.cpp");
        FList.Add(RuleTabOrderDuplicate, "/p/forms/F1.dfm", 5, "Form1: TForm1",
                  "Duplicate TabOrder 0: A, B");
        // The reference leads to the stored finding, so Word and Details can be filled in after
        // Add. Among the exact outputs below, JSON is the one that shows both.
        TFinding& word =
            FList.Add(RuleUnknownWord, "/p/a.cpp", 3, "comment", "Unknown word \"teh\"");
        word.Word = "teh";
        word.Details = "Text: teh end";
        FList.Add(RuleTabOrderGap, "/p/forms/F1.dfm", 1, "Form1: TForm1",
                  "TabOrder values are not contiguous (0..2 for 2 controls)");
        FList.Add(RuleDictionaryProblem, "", 0, "dictionary", "libhunspell not found");
        // This path does not start with BaseDir, so it stays absolute in the reports. The space,
        // the percent sign and the CR LF pair exercise the escaping of the different formats.
        FList.Add(RuleFormNotParsed, "/elsewhere/b c.dfm", 2, "dfm",
                  "Cannot parse DFM: 50%, bad:\r\nvalue");
        FReport.Path = "/p/App.cbproj";
        FReport.BaseDir = "/p/";
        FReport.FileCount = 4;
        // The report holds addresses of the findings in FList, so they are collected after the
        // list has been filled.
        for (int i = 0; i < FList.Count(); ++i)
            FReport.Findings.push_back(&FList[i]);
    }

    // Declared before FReport, and so destroyed after it, because FReport.Findings points into
    // this list.
    TFindingList FList;
    TReport FReport;
};

// Paths lose the BaseDir prefix and the context follows in brackets. CR and LF turn into one space
// each, which is why two spaces stand before "value" in the last line.
TEST_F(ReportWritersTest, Text) {
    EXPECT_EQ(test::ReportText(FReport, TOutputFormat::Text),
              "App.cbproj: warning: File listed in project not found: x.cpp [project]\n"
              "forms/F1.dfm:5: warning: Duplicate TabOrder 0: A, B [Form1: TForm1]\n"
              "a.cpp:3: warning: Unknown word \"teh\" [comment]\n"
              "forms/F1.dfm:1: info: TabOrder values are not contiguous (0..2 for 2 controls) "
              "[Form1: TForm1]\n"
              "orvane: error: libhunspell not found [dictionary]\n"
              "/elsewhere/b c.dfm:2: error: Cannot parse DFM: 50%, bad:  value [dfm]\n");
}

TEST_F(ReportWritersTest, TextWithSuggestions) {
    // Suggestions runs parallel to Findings, one entry per finding. The third entry therefore
    // belongs to the word "teh", and the empty ones add nothing to their lines.
    FReport.Suggestions = {{}, {}, {"the", "tech"}, {}, {}, {}};
    const std::string text = test::ReportText(FReport, TOutputFormat::Text);
    EXPECT_NE(text.find("a.cpp:3: warning: Unknown word \"teh\" (did you mean: the, tech) "
                        "[comment]\n"),
              std::string::npos);
}

// Text fields are quoted and the line number is bare. A quote inside a field is doubled, so "teh"
// is written as ""teh"". Rows end in CR LF, and the line break within the last message stays as it
// is, protected by the quotes.
TEST_F(ReportWritersTest, Csv) {
    EXPECT_EQ(test::ReportText(FReport, TOutputFormat::Csv),
              "Severity,File,Line,Context,Message\r\n"
              "\"Warning\",\"App.cbproj\",0,\"project\",\"File listed in project not found: "
              "x.cpp\"\r\n"
              "\"Warning\",\"forms/F1.dfm\",5,\"Form1: TForm1\",\"Duplicate TabOrder 0: A, B\"\r\n"
              "\"Warning\",\"a.cpp\",3,\"comment\",\"Unknown word \"\"teh\"\"\"\r\n"
              "\"Info\",\"forms/F1.dfm\",1,\"Form1: TForm1\",\"TabOrder values are not "
              "contiguous (0..2 for 2 controls)\"\r\n"
              "\"Error\",\"\",0,\"dictionary\",\"libhunspell not found\"\r\n"
              "\"Error\",\"/elsewhere/b c.dfm\",2,\"dfm\",\"Cannot parse DFM: 50%, "
              "bad:\r\nvalue\"\r\n");
}

// A workflow command ends at the line break, so CR LF in a message becomes %0D%0A, and a literal
// percent sign becomes %25 to keep it apart from such codes. Info findings are sent as notices.
TEST_F(ReportWritersTest, Github) {
    EXPECT_EQ(test::ReportText(FReport, TOutputFormat::Github),
              "::warning file=App.cbproj,title=Orvane File::File listed in project not found: "
              "x.cpp [project]\n"
              "::warning file=forms/F1.dfm,line=5,title=Orvane TabOrder::Duplicate TabOrder 0: "
              "A, B [Form1: TForm1]\n"
              "::warning file=a.cpp,line=3,title=Orvane Spelling::Unknown word \"teh\" "
              "[comment]\n"
              "::notice file=forms/F1.dfm,line=1,title=Orvane TabOrder::TabOrder values are not "
              "contiguous (0..2 for 2 controls) [Form1: TForm1]\n"
              "::error title=Orvane File::libhunspell not found [dictionary]\n"
              "::error file=/elsewhere/b c.dfm,line=2,title=Orvane File::Cannot parse DFM: "
              "50%25, bad:%0D%0Avalue [dfm]\n");
}

// The line stands in parentheses after the file, and the rule id follows the severity. As in the
// text form, suggestions come between message and context, and line breaks become spaces.
TEST_F(ReportWritersTest, Msbuild) {
    FReport.Suggestions = {{}, {}, {"the", "tech"}, {}, {}, {}};
    // File names come with the system's separators (backslashes on Windows).
    EXPECT_EQ(test::Slashed(test::ReportText(FReport, TOutputFormat::Msbuild)),
              "App.cbproj: warning ORV3004: File listed in project not found: x.cpp [project]\n"
              "forms/F1.dfm(5): warning ORV1001: Duplicate TabOrder 0: A, B [Form1: TForm1]\n"
              "a.cpp(3): warning ORV2001: Unknown word \"teh\" (did you mean: the, tech) "
              "[comment]\n"
              "forms/F1.dfm(1): info ORV1002: TabOrder values are not contiguous (0..2 for 2 "
              "controls) [Form1: TForm1]\n"
              "orvane: error ORV3005: libhunspell not found [dictionary]\n"
              "/elsewhere/b c.dfm(2): error ORV3002: Cannot parse DFM: 50%, bad:  value [dfm]\n");
}

// Colon and comma delimit the properties of a command, so within a file name they become %3A and
// %2C. Messages keep them, as the expected output of the Github test shows with "0: A, B".
TEST_F(ReportWritersTest, GithubPropertiesEscapeColonAndComma) {
    FList.Add(RuleUnknownWord, "/p/a:b,c%d.cpp", 1, "comment", "m");
    // A separate report limits the output to the finding just added, which is the last one in the
    // list.
    TReport report;
    report.Path = report.BaseDir = "/p/";
    report.Findings = {&FList[FList.Count() - 1]};
    EXPECT_EQ(test::ReportText(report, TOutputFormat::Github),
              "::warning file=a%3Ab%2Cc%25d.cpp,line=1,title=Orvane Spelling::m [comment]\n");
}

TEST_F(ReportWritersTest, Json) {
    FReport.Suggestions = {{}, {}, {"the"}, {}, {}, {}};
    const auto json = nlohmann::json::parse(test::ReportText(FReport, TOutputFormat::Json));
    EXPECT_EQ(json["path"], "/p/App.cbproj");
    EXPECT_EQ(json["files"], 4);
    // An assertion that stops the test, because the indexing below is unchecked on a constant JSON
    // array.
    ASSERT_EQ(json["findings"].size(), 6u);
    // Comparing the whole object also catches a surplus or missing key, while key order and
    // spacing do not matter here.
    EXPECT_EQ(json["findings"][2], nlohmann::json::parse(R"({
        "ruleId": "ORV2001", "category": "Spelling", "severity": "Warning", "file": "/p/a.cpp",
        "relativeFile": "a.cpp", "line": 3, "context": "comment",
        "message": "Unknown word \"teh\"", "word": "teh", "details": "Text: teh end",
        "suggestions": ["the"]})"));
    // For the run-wide finding both path keys are present and hold empty strings.
    EXPECT_EQ(json["findings"][4]["file"], "");
    EXPECT_EQ(json["findings"][4]["relativeFile"], "");
    EXPECT_EQ(json["findings"][5]["relativeFile"], "/elsewhere/b c.dfm");
}

TEST_F(ReportWritersTest, JsonReplacesInvalidUtf8) {
    // The byte E9 followed by a quote is not valid UTF-8, and the JSON library's dump throws on
    // such text by default. The report must hold U+FFFD (EF BF BD) in its place. The change
    // reaches the report because FReport points at this finding.
    FList[2].Message = "Unknown word \"caf\xE9\"";
    const std::string text = test::ReportText(FReport, TOutputFormat::Json);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["findings"][2]["message"], "Unknown word \"caf\xEF\xBF\xBD\"");
    // Suggestions was not filled in this test, so the key is left out instead of being written as
    // an empty array.
    EXPECT_FALSE(json["findings"][2].contains("suggestions"));
}

// The JSON formats are written element by element; the bytes are those of one dump of the
// whole document: indentation, commas, and an empty array as "[]".
TEST_F(ReportWritersTest, StreamedJsonIsTheDumpOfTheWholeDocument) {
    FReport.Suggestions = {{}, {}, {"the", "tech"}, {}, {}, {}};
    // The copy keeps the path and the other fields but has no findings, which covers the empty
    // arrays.
    TReport empty = FReport;
    empty.Findings.clear();
    empty.Suggestions.clear();
    for (const TOutputFormat format : {TOutputFormat::Json, TOutputFormat::Sarif,
                                       TOutputFormat::Sonarqube, TOutputFormat::Codeclimate})
        for (const TReport* report : {&FReport, &empty}) {
            SCOPED_TRACE(static_cast<int>(format));
            const std::string text = test::ReportText(*report, format);
            EXPECT_EQ(text, DumpJson(TJsonOut::parse(text)));
        }
}

TEST_F(ReportWritersTest, Sarif) {
    const auto sarif = nlohmann::json::parse(test::ReportText(FReport, TOutputFormat::Sarif));
    EXPECT_EQ(sarif["version"], "2.1.0");
    const auto& run = sarif["runs"][0];
    EXPECT_EQ(run["tool"]["driver"]["name"], "Orvane");
    // The driver lists the complete rule table, not just the rules with results, so that ruleIndex
    // can be used as a position in AllRules().
    EXPECT_EQ(run["tool"]["driver"]["rules"].size(), AllRules().size());
    EXPECT_EQ(run["originalUriBaseIds"]["SRCROOT"]["uri"], "file:///p/");
    const auto& results = run["results"];
    ASSERT_EQ(results.size(), 6u);

    struct Case {
        const char* name;
        size_t index;
        const char* ruleName;
        const char* level;
        nlohmann::json locations; // null: none
    };
    const Case cases[] = {
        {"line 0 has no region", 0, "ListedFileNotFound", "warning",
         nlohmann::json::parse(R"([{"physicalLocation": {"artifactLocation":
             {"uri": "App.cbproj", "uriBaseId": "SRCROOT"}}}])")},
        {"below base", 1, "TabOrderDuplicate", "warning",
         nlohmann::json::parse(R"([{"physicalLocation": {"artifactLocation":
             {"uri": "forms/F1.dfm", "uriBaseId": "SRCROOT"}, "region": {"startLine": 5}}}])")},
        {"info is a note", 3, "TabOrderGap", "note",
         nlohmann::json::parse(R"([{"physicalLocation": {"artifactLocation":
             {"uri": "forms/F1.dfm", "uriBaseId": "SRCROOT"}, "region": {"startLine": 1}}}])")},
        {"run-wide", 4, "DictionaryProblem", "error", nullptr},
        {"outside base is absolute and encoded", 5, "FormNotParsed", "error",
         nlohmann::json::parse(R"([{"physicalLocation": {"artifactLocation":
             {"uri": "file:///elsewhere/b%20c.dfm"}, "region": {"startLine": 2}}}])")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& result = results[c.index];
        // Name and id are both looked up through the index the report gives, so a wrong ruleIndex
        // fails even when ruleId is right.
        const size_t ruleIndex = result["ruleIndex"];
        EXPECT_STREQ(AllRules()[ruleIndex]->Name, c.ruleName);
        EXPECT_EQ(result["ruleId"], AllRules()[ruleIndex]->Id);
        EXPECT_EQ(result["level"], c.level);
        // SARIF carries the bare message: no context is appended, and case 5 keeps its CR LF.
        EXPECT_EQ(result["message"]["text"], FList[static_cast<int>(c.index)].Message.str());
        // Without a location the key itself must be missing; an empty array would fail.
        if (c.locations.is_null())
            EXPECT_FALSE(result.contains("locations"));
        else
            EXPECT_EQ(result["locations"], c.locations);
        EXPECT_EQ(result["partialFingerprints"]["orvaneFingerprint/v1"],
                  FindingFingerprint(FList[static_cast<int>(c.index)], "/p/"));
    }
}

// CR, LF, tab and DEL are replaced by one space each, so a CR LF pair gives two. The literal is
// split after \x7F because the following d would be read as another hex digit. Bytes above 7F pass
// unchanged, which keeps UTF-8 text whole.
TEST(ReportTextTest, OneLine) {
    EXPECT_EQ(OneLine("a\r\nb\tc\x7F"
                      "d"),
              "a  b c d");
    EXPECT_EQ(OneLine("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(ReportTextTest, Uris) {
    struct Case {
        const char* name;
        const char* path;
        const char* encoded;
        const char* uri;
    };
    // Non-ASCII text is encoded byte by byte, so C3 A9 gives %C3%A9. For a drive path
    // PercentEncodePath encodes colon and backslash like other characters, whereas FileUri turns
    // backslashes into slashes, puts a slash before the drive and keeps its colon. A colon further
    // on, as in "c:d", is still encoded.
    const Case cases[] = {
        {"plain", "/p/a.cpp", "/p/a.cpp", "file:///p/a.cpp"},
        {"space and percent", "/p/a b%.cpp", "/p/a%20b%25.cpp", "file:///p/a%20b%25.cpp"},
        {"non-ascii", "/p/\xC3\xA9.cpp", "/p/%C3%A9.cpp", "file:///p/%C3%A9.cpp"},
        {"reserved", "/p/a#b?c:d.cpp", "/p/a%23b%3Fc%3Ad.cpp", "file:///p/a%23b%3Fc%3Ad.cpp"},
        {"drive letter", "C:\\p\\a.cpp", "C%3A%5Cp%5Ca.cpp", "file:///C:/p/a.cpp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PercentEncodePath(c.path), c.encoded);
        EXPECT_EQ(FileUri(c.path), c.uri);
    }
}

} // namespace
} // namespace orvane
