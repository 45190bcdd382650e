// The report formats of orvane-cli.
#include "cli/ReportWriters.h"

#include "OrvaneVersion.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "cli/FindingRules.h"
#include "cli/HtmlReport.h"
#include "cli/ServerReports.h"
#include "engine/FindingText.h"
#include "engine/Rules.h"

#include <cstdio>

namespace orvane {

namespace {

std::string JoinSuggestions(const std::vector<std::string>& suggestions) {
    std::string text;
    for (const std::string& s : suggestions) {
        if (!text.empty()) text += ", ";
        text += s;
    }
    return text;
}

// The end of a text or MSBuild line: message, suggestions and context on one line.
std::string MessageLine(const TReport& report, size_t index) {
    std::string line = OneLine(MessageWithSuggestions(report, index));
    const std::string& context = report.Findings[index]->Context;
    if (!context.empty()) line += " [" + OneLine(context) + "]";
    return line + '\n';
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

const char* SarifLevel(TFindingSeverity severity) {
    switch (severity) {
    case fsError:
        return "error";
    case fsWarning:
        return "warning";
    case fsInfo:
        break;
    }
    return "note";
}

const char* GithubCommand(TFindingSeverity severity) {
    switch (severity) {
    case fsError:
        return "error";
    case fsWarning:
        return "warning";
    case fsInfo:
        break;
    }
    return "notice";
}

// Workflow command data: "%", CR and LF are encoded; property values also ":" and ",".
std::string GithubEscape(std::string_view text, bool property) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '%':
            escaped += "%25";
            break;
        case '\r':
            escaped += "%0D";
            break;
        case '\n':
            escaped += "%0A";
            break;
        case ':':
            escaped += property ? "%3A" : ":";
            break;
        case ',':
            escaped += property ? "%2C" : ",";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string DumpJson(const TJsonOut& json) {
    return json.dump(2, ' ', false, TJsonOut::error_handler_t::replace) + "\n";
}

std::string MessageWithSuggestions(const TReport& report, size_t index) {
    std::string message = report.Findings[index]->Message;
    if (!report.Suggestions.empty() && !report.Suggestions[index].empty())
        message += " (did you mean: " + JoinSuggestions(report.Suggestions[index]) + ")";
    return message;
}

std::string XmlEscape(std::string_view text) {
    std::string escaped;
    for (char c : ReplaceInvalidUtf8(text)) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            const bool control =
                (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r') ||
                c == 127;
            escaped += control ? ' ' : c;
        }
    }
    return escaped;
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return line;
}

std::string PercentEncodePath(std::string_view path) {
    std::string encoded;
    for (unsigned char c : path) {
        if (IsUnreserved(c) || c == '/') {
            encoded += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

std::string FileUri(std::string_view fullPath) {
    std::string path(fullPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    std::string uri = "file://";
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (drive) {
        uri += '/';
        uri += path.substr(0, 2);
        path.erase(0, 2);
    }
    return uri + PercentEncodePath(path);
}

std::string TextReport(const TReport& report) {
    std::string text;
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        text += finding.FileName.empty() ? "orvane"
                                         : OneLine(RelativeName(report.BaseDir, finding.FileName));
        if (finding.Line != 0) text += ':' + std::to_string(finding.Line);
        text += ": ";
        text += AsciiLowerCase(SeverityText(finding.Severity));
        text += ": ";
        text += MessageLine(report, i);
    }
    return text;
}

std::string CsvReport(const TReport& report) {
    return CsvText(report.Findings, report.BaseDir);
}

std::string JsonReport(const TReport& report) {
    TJsonOut root;
    root["version"] = ORVANE_VERSION;
    root["path"] = report.Path;
    root["files"] = report.FileCount;
    auto& findings = root["findings"] = TJsonOut::array();
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        TJsonOut item;
        item["ruleId"] = finding.Rule->Id;
        item["category"] = CategoryText(finding.Category);
        item["severity"] = SeverityText(finding.Severity);
        item["file"] = finding.FileName;
        item["relativeFile"] = RelativeName(report.BaseDir, finding.FileName);
        item["line"] = finding.Line;
        item["context"] = finding.Context;
        item["message"] = finding.Message;
        item["word"] = finding.Word;
        item["details"] = finding.Details;
        if (!report.Suggestions.empty()) item["suggestions"] = report.Suggestions[i];
        findings.push_back(std::move(item));
    }
    return DumpJson(root);
}

std::string SarifReport(const TReport& report) {
    TJsonOut rules = TJsonOut::array();
    for (const TRule* rule : AllRules()) {
        rules.push_back({{"id", rule->Id},
                         {"name", rule->Name},
                         {"shortDescription", {{"text", rule->ShortDescription}}},
                         {"help", {{"text", rule->Help}}},
                         {"defaultConfiguration", {{"level", SarifLevel(rule->DefaultSeverity)}}}});
    }
    TJsonOut results = TJsonOut::array();
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        TJsonOut result;
        result["ruleId"] = finding.Rule->Id;
        result["ruleIndex"] = RuleIndex(*finding.Rule);
        result["level"] = SarifLevel(finding.Severity);
        result["message"] = {{"text", MessageWithSuggestions(report, i)}};
        if (!finding.FileName.empty()) {
            TJsonOut artifact;
            const std::string relative = RelativeName(report.BaseDir, finding.FileName);
            if (relative != finding.FileName) {
                artifact["uri"] =
                    PercentEncodePath(PortableRelativeName(report.BaseDir, finding.FileName));
                artifact["uriBaseId"] = "SRCROOT";
            } else {
                artifact["uri"] = FileUri(finding.FileName);
            }
            TJsonOut physical;
            physical["artifactLocation"] = std::move(artifact);
            if (finding.Line > 0) physical["region"] = {{"startLine", finding.Line}};
            result["locations"] = TJsonOut::array({{{"physicalLocation", std::move(physical)}}});
        }
        result["partialFingerprints"] = {
            {"orvaneFingerprint/v1", FindingFingerprint(finding, report.BaseDir)}};
        TJsonOut properties;
        properties["category"] = CategoryText(finding.Category);
        properties["context"] = finding.Context;
        if (!finding.Details.empty()) properties["details"] = finding.Details;
        result["properties"] = std::move(properties);
        results.push_back(std::move(result));
    }
    TJsonOut run;
    run["tool"] = {{"driver",
                    {{"name", "Orvane"},
                     {"version", ORVANE_VERSION},
                     {"semanticVersion", ORVANE_VERSION},
                     {"rules", std::move(rules)}}}};
    if (!report.BaseDir.empty())
        run["originalUriBaseIds"] = {{"SRCROOT", {{"uri", FileUri(report.BaseDir)}}}};
    run["results"] = std::move(results);
    TJsonOut root;
    root["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
    root["version"] = "2.1.0";
    root["runs"] = TJsonOut::array({std::move(run)});
    return DumpJson(root);
}

std::string GithubReport(const TReport& report) {
    std::string text;
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        text += "::";
        text += GithubCommand(finding.Severity);
        text += ' ';
        if (!finding.FileName.empty()) {
            text += "file=" +
                    GithubEscape(PortableRelativeName(report.BaseDir, finding.FileName), true) +
                    ',';
            if (finding.Line > 0) text += "line=" + std::to_string(finding.Line) + ',';
        }
        text +=
            "title=" + GithubEscape(std::string("Orvane ") + CategoryText(finding.Category), true);
        text += "::";
        std::string message = MessageWithSuggestions(report, i);
        if (!finding.Context.empty()) message += " [" + finding.Context + "]";
        text += GithubEscape(message, false);
        text += '\n';
    }
    return text;
}

std::string MsbuildReport(const TReport& report) {
    std::string text;
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        text += finding.FileName.empty()
                    ? "orvane"
                    : OneLine(NativeRelativeName(report.BaseDir, finding.FileName));
        if (finding.Line > 0) text += '(' + std::to_string(finding.Line) + ')';
        text += ": ";
        text += AsciiLowerCase(SeverityText(finding.Severity));
        text += ' ';
        text += finding.Rule->Id;
        text += ": ";
        text += MessageLine(report, i);
    }
    return text;
}

std::string FormatReport(const TReport& report, TOutputFormat format) {
    switch (format) {
    case TOutputFormat::Csv:
        return CsvReport(report);
    case TOutputFormat::Json:
        return JsonReport(report);
    case TOutputFormat::Sarif:
        return SarifReport(report);
    case TOutputFormat::Github:
        return GithubReport(report);
    case TOutputFormat::Msbuild:
        return MsbuildReport(report);
    case TOutputFormat::Sonarqube:
        return SonarqubeReport(report);
    case TOutputFormat::Codeclimate:
        return CodeclimateReport(report);
    case TOutputFormat::Junit:
        return JunitReport(report);
    case TOutputFormat::Html:
        return HtmlReport(report);
    case TOutputFormat::Text:
        break;
    }
    return TextReport(report);
}

} // namespace orvane
