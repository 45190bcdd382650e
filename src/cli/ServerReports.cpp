// The CI servers' report formats: SonarQube, GitLab Code Quality and JUnit XML.
#include "cli/ServerReports.h"

#include "base/TextUtils.h"
#include "cli/FindingIdentity.h"
#include "engine/FindingText.h"
#include "engine/Rules.h"

#include <algorithm>
#include <map>

namespace orvane {

namespace {

// How SonarQube's clean-code taxonomy sees each kind of finding: a wrong TabOrder or a
// clashing access key is a fault of the form's logic that keyboard users meet; a misspelt
// text is unclear to its reader; a file that could not be read leaves the check incomplete.
struct TSonarKind {
    const char* Attribute;
    const char* Quality;
};

TSonarKind SonarKind(TFindingCategory category) {
    switch (category) {
    case fcTabOrder:
    case fcAccessKeys:
        return {"LOGICAL", "RELIABILITY"};
    case fcSpelling:
        return {"CLEAR", "MAINTAINABILITY"};
    case fcFile:
        break;
    }
    return {"COMPLETE", "RELIABILITY"};
}

const char* SonarImpactSeverity(TFindingSeverity severity) {
    switch (severity) {
    case fsError:
        return "HIGH";
    case fsWarning:
        return "MEDIUM";
    case fsInfo:
        break;
    }
    return "LOW";
}

const char* CodeclimateSeverity(TFindingSeverity severity) {
    switch (severity) {
    case fsError:
        return "major";
    case fsWarning:
        return "minor";
    case fsInfo:
        break;
    }
    return "info";
}

// The path a server finds in its checkout: relative to the folder the checker ran in when the
// file lies below it, with forward slashes; otherwise the full path.
std::string ServerPath(const TReport& report, const std::string& fileName) {
    return PortableRelativeName(report.WorkDir, fileName);
}

std::string WithContext(const TReport& report, size_t index) {
    std::string message = MessageWithSuggestions(report, index);
    const std::string& context = report.Findings[index]->Context;
    if (!context.empty()) message += " [" + context + "]";
    return message;
}

} // namespace

void SonarqubeReport(const TReport& report, std::ostream& out) {
    std::vector<bool> used(AllRules().size());
    for (const TFinding* finding : report.Findings)
        if (!finding->FileName.empty()) used[RuleIndex(*finding->Rule)] = true;
    TJsonOut rules = TJsonOut::array();
    for (size_t i = 0; i < AllRules().size(); ++i) {
        if (!used[i]) continue;
        const TRule& rule = *AllRules()[i];
        const TSonarKind kind = SonarKind(rule.Category);
        rules.push_back(
            {{"id", rule.Id},
             {"name", rule.Name},
             {"description", std::string(rule.ShortDescription) + " " + rule.Help},
             {"engineId", "orvane"},
             {"cleanCodeAttribute", kind.Attribute},
             {"impacts",
              TJsonOut::array({{{"softwareQuality", kind.Quality},
                                {"severity", SonarImpactSeverity(rule.DefaultSeverity)}}})}});
    }
    TJsonOut root;
    root["rules"] = std::move(rules);
    size_t i = 0;
    StreamJson(out, std::move(root), TJsonOut::json_pointer("/issues"), [&](TJsonOut& issue) {
        while (i < report.Findings.size() && report.Findings[i]->FileName.empty())
            ++i;
        if (i == report.Findings.size()) return false;
        const TFinding& finding = *report.Findings[i];
        TJsonOut location;
        location["message"] = WithContext(report, i);
        location["filePath"] = ServerPath(report, finding.FileName);
        // The primary location needs a range; a finding about the whole file marks line 1.
        location["textRange"] = {{"startLine", std::max(finding.Line, 1)}};
        issue = {{"engineId", "orvane"},
                 {"ruleId", finding.Rule->Id},
                 {"primaryLocation", std::move(location)}};
        ++i;
        return true;
    });
}

void CodeclimateReport(const TReport& report, std::ostream& out) {
    // GitLab tells issues apart by fingerprint alone; findings alike but on other lines get
    // their occurrence appended, so none is dropped and each keeps its fingerprint across
    // edits that only move lines.
    std::map<std::string, int> occurrences;
    size_t i = 0;
    StreamJson(out, TJsonOut(), TJsonOut::json_pointer(), [&](TJsonOut& issue) {
        while (i < report.Findings.size() && report.Findings[i]->FileName.empty())
            ++i;
        if (i == report.Findings.size()) return false;
        const TFinding& finding = *report.Findings[i];
        issue["type"] = "issue";
        issue["description"] = WithContext(report, i);
        issue["check_name"] = finding.Rule->Id;
        issue["categories"] =
            TJsonOut::array({finding.Category == fcSpelling ? "Style" : "Bug Risk"});
        std::string fingerprint = FindingFingerprint(finding, report.BaseDir);
        if (const int seen = occurrences[fingerprint]++; seen > 0)
            fingerprint += '-' + std::to_string(seen + 1);
        issue["fingerprint"] = std::move(fingerprint);
        issue["severity"] = CodeclimateSeverity(finding.Severity);
        issue["location"] = {{"path", ServerPath(report, finding.FileName)},
                             {"lines", {{"begin", std::max(finding.Line, 1)}}}};
        ++i;
        return true;
    });
}

namespace {

struct TJunitCase {
    std::string Failures; // <failure> elements
    std::string Output;   // lines of Info findings
    int FailureCount = 0;
};

// One suite's test cases by file name as shown, in the order first met.
class TJunitSuite {
public:
    TJunitCase& Case(const std::string& name) {
        const auto [it, added] = FIndex.try_emplace(name, FCases.size());
        if (added) FCases.emplace_back(name, TJunitCase{});
        return FCases[it->second].second;
    }

    std::string Xml(const char* suiteName) const {
        std::string xml = "  <testsuite name=\"" + std::string(suiteName) + "\" tests=\"" +
                          std::to_string(Tests()) + "\" failures=\"" + std::to_string(Failures()) +
                          "\" errors=\"0\" skipped=\"0\">\n";
        for (const auto& [name, testCase] : FCases) {
            xml += "    <testcase name=\"" + XmlEscape(name) + "\" classname=\"orvane." +
                   suiteName + "\"";
            if (testCase.Failures.empty() && testCase.Output.empty()) {
                xml += "/>\n";
                continue;
            }
            xml += ">\n" + testCase.Failures;
            if (!testCase.Output.empty())
                xml += "      <system-out>" + XmlEscape(testCase.Output) + "</system-out>\n";
            xml += "    </testcase>\n";
        }
        return xml + "  </testsuite>\n";
    }

    int Tests() const { return static_cast<int>(FCases.size()); }
    int Failures() const {
        int failures = 0;
        for (const auto& [name, testCase] : FCases)
            failures += testCase.FailureCount;
        return failures;
    }

private:
    std::vector<std::pair<std::string, TJunitCase>> FCases;
    std::map<std::string, size_t> FIndex;
};

} // namespace

std::string JunitReport(const TReport& report) {
    // The checks that ran, then file problems; a category keeps its place in this list.
    std::vector<TFindingCategory> categories = report.Checks;
    if (std::find(categories.begin(), categories.end(), fcFile) == categories.end())
        categories.push_back(fcFile);
    for (const TFinding* finding : report.Findings)
        if (std::find(categories.begin(), categories.end(), finding->Category) == categories.end())
            categories.push_back(finding->Category);
    std::vector<TJunitSuite> suites(categories.size());
    for (TJunitSuite& suite : suites)
        for (const std::string& file : report.CheckedFiles)
            suite.Case(PortableRelativeName(report.BaseDir, file));

    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        const size_t suite =
            std::find(categories.begin(), categories.end(), finding.Category) - categories.begin();
        const std::string file = finding.FileName.empty()
                                     ? "orvane"
                                     : PortableRelativeName(report.BaseDir, finding.FileName);
        TJunitCase& testCase = suites[suite].Case(file);
        std::string line = file;
        if (finding.Line > 0) line += ':' + std::to_string(finding.Line);
        line += ": " + AsciiLowerCase(SeverityText(finding.Severity)) + ' ' + finding.Rule->Id +
                ": " + WithContext(report, i);
        if (finding.Severity == fsInfo) {
            testCase.Output += line + '\n';
            continue;
        }
        const std::string message =
            (finding.Line > 0 ? "line " + std::to_string(finding.Line) + ": " : std::string()) +
            OneLine(MessageWithSuggestions(report, i));
        testCase.Failures += "      <failure message=\"" + XmlEscape(message) + "\" type=\"" +
                             finding.Rule->Id + "\">" + XmlEscape(line) + "</failure>\n";
        ++testCase.FailureCount;
    }

    int tests = 0;
    int failures = 0;
    std::string body;
    for (size_t i = 0; i < suites.size(); ++i) {
        tests += suites[i].Tests();
        failures += suites[i].Failures();
        body += suites[i].Xml(CategoryText(categories[i]));
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"Orvane\" tests=\"" +
           std::to_string(tests) + "\" failures=\"" + std::to_string(failures) + "\">\n" + body +
           "</testsuites>\n";
}

} // namespace orvane
