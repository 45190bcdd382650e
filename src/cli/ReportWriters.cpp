// The report formats of orvane-cli.
#include "cli/ReportWriters.h"

#include "OrvaneVersion.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "cli/FindingIdentity.h"
#include "cli/HtmlReport.h"
#include "cli/ServerReports.h"
#include "engine/FindingText.h"
#include "engine/Rules.h"

#include <cstdio>

namespace orvane {

namespace {

// Turns a TReport into one of the output formats; WriteReport picks the writer. The writers walk
// Findings by index because Suggestions is parallel to it, and most take their text from
// MessageWithSuggestions, then escape it for the format. JSON and SARIF build a small document
// first, then pass it to StreamJson with a callback that fills one finding per call; the text,
// CSV, GitHub and MSBuild writers put their lines straight into the stream.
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
    // Message and context are flattened before the line end is added, so a line break inside a
    // finding cannot split its line, while the final '\n' stays.
    std::string line = OneLine(MessageWithSuggestions(report, index));
    const std::string& context = report.Findings[index]->Context;
    if (!context.empty()) line += " [" + OneLine(context) + "]";
    return line + '\n';
}

// Plain ranges instead of isalnum keep the answer independent of the locale; bytes of 128 and
// above are never unreserved.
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
    // Info leaves the switch, so the return below also answers for a value outside the
    // enumeration.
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
        // One pass over the source text, so the percent signs the escapes bring in are not encoded
        // again: "50%" with a line feed after it becomes "50%25%0A".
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
        // In a property a colon could be read as part of the closing "::" and a comma as the start
        // of the next property; in the message both are plain text.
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

// With the default error handler dump throws on bytes that are not UTF-8; replace keeps one such
// text from ending the report.
std::string DumpJson(const TJsonOut& json) {
    return json.dump(2, ' ', false, TJsonOut::error_handler_t::replace) + "\n";
}

void StreamJson(std::ostream& out, TJsonOut document, const TJsonOut::json_pointer& pointer,
                const std::function<bool(TJsonOut& element)>& next) {
    // The document is dumped with a marker in the array's place; the array goes where the
    // marker stands, its elements indented two more than the marker's line.
    static const std::string marker = "\x01orvane-array\x01";
    // Creates the key when it is missing, behind those already set, as ordered_json keeps
    // insertion order. An empty pointer names the document itself, which then becomes the bare
    // array.
    document[pointer] = marker;
    const std::string text = DumpJson(document);
    // The search needs the marker as JSON shows it, with its quotes and with \x01 written as an
    // escape, not the raw string.
    const std::string dumped = TJsonOut(marker).dump(-1, ' ', false);
    const size_t at = text.find(dumped);
    const size_t lineStart = text.rfind('\n', at) + 1; // npos + 1: the first line
    // Leading spaces of the marker's line. For "/findings" that is 2, so elements start at 4; for
    // "/runs/0/results" it is 6, so they start at 8; for a bare array it is 0 and they start at 2.
    const size_t lineIndent = text.find_first_not_of(' ', lineStart) - lineStart;
    const std::string indent(lineIndent + 2, ' ');
    out.write(text.data(), static_cast<std::streamsize>(at));
    TJsonOut element;
    bool first = true;
    while (next(element)) {
        // The separator goes before an element, never after it, so the last one gets no trailing
        // comma without next having to announce it.
        out << (first ? "[\n" : ",\n") << indent;
        first = false;
        // Strings in JSON hold no line end: every one ends a line of the element's structure.
        const std::string lines = element.dump(2, ' ', false, TJsonOut::error_handler_t::replace);
        for (size_t start = 0;;) {
            const size_t end = lines.find('\n', start);
            if (end == std::string::npos) {
                out << std::string_view(lines).substr(start);
                break;
            }
            // Writes the line with its end and then the indent for the following line; the
            // element's first line got its indent along with the separator.
            out << std::string_view(lines).substr(start, end + 1 - start) << indent;
            start = end + 1;
        }
        // Back to null, or a key set for one finding only, such as "locations" in SARIF, would
        // show up again in the next.
        element = TJsonOut();
    }
    // No element at all gives "[]", as dump writes an empty array; otherwise the bracket lines up
    // with the line the array began on.
    out << (first ? "[]" : "\n" + std::string(lineIndent, ' ') + "]");
    out << std::string_view(text).substr(at + dumped.size());
}

std::string MessageWithSuggestions(const TReport& report, size_t index) {
    std::string message = report.Findings[index]->Message;
    // Suggestions is empty as a whole when none were asked for, so that test has to come before
    // the index is used.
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
            // The cast matters where char is signed: bytes of UTF-8 letters would be negative
            // there, count as below 32 and turn into spaces. XML 1.0 does not allow most of these
            // control characters even as references, hence a space and not an entity.
            const bool control =
                (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r') ||
                c == 127;
            escaped += control ? ' ' : c;
        }
    }
    return escaped;
}

// Replaces byte for byte, so the length stays the same and CR LF becomes two spaces.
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
            // Room for "%", two digits and the terminating null. The loop variable is unsigned, so
            // the value stays within 00 to FF; a space gives "%20".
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

void TextReport(const TReport& report, std::ostream& out) {
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        out << (finding.FileName.empty() ? "orvane"
                                         : OneLine(RelativeName(report.BaseDir, finding.FileName)));
        if (finding.Line != 0) out << ':' << finding.Line;
        out << ": " << AsciiLowerCase(SeverityText(finding.Severity)) << ": "
            << MessageLine(report, i);
    }
}

// Suggestions do not appear here, as CsvLine gets only the finding and the base folder. Lines end
// in CR LF on every platform.
void CsvReport(const TReport& report, std::ostream& out) {
    out << CsvHeader() << "\r\n";
    for (const TFinding* finding : report.Findings)
        out << CsvLine(*finding, report.BaseDir) << "\r\n";
}

void JsonReport(const TReport& report, std::ostream& out) {
    TJsonOut root;
    root["version"] = ORVANE_VERSION;
    root["path"] = report.Path;
    root["files"] = report.FileCount;
    size_t i = 0;
    // The index lives outside the callback and is captured by reference, so each call goes on
    // where the last one stopped. StreamJson adds "findings" after the keys set above.
    StreamJson(out, std::move(root), TJsonOut::json_pointer("/findings"), [&](TJsonOut& item) {
        if (i == report.Findings.size()) return false;
        const TFinding& finding = *report.Findings[i];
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
        // When suggestions were asked for, every item has the key, if need be with an empty array;
        // otherwise no item has it.
        if (!report.Suggestions.empty()) item["suggestions"] = report.Suggestions[i];
        ++i;
        return true;
    });
}

void SarifReport(const TReport& report, std::ostream& out) {
    TJsonOut rules = TJsonOut::array();
    // All rules are listed, in the order of AllRules, because "ruleIndex" in a result is a
    // position in this array; leaving out or sorting rules here would make results point at the
    // wrong one.
    for (const TRule* rule : AllRules()) {
        rules.push_back({{"id", rule->Id},
                         {"name", rule->Name},
                         {"shortDescription", {{"text", rule->ShortDescription}}},
                         {"help", {{"text", rule->Help}}},
                         {"defaultConfiguration", {{"level", SarifLevel(rule->DefaultSeverity)}}}});
    }
    TJsonOut run;
    run["tool"] = {{"driver",
                    {{"name", "Orvane"},
                     {"version", ORVANE_VERSION},
                     {"semanticVersion", ORVANE_VERSION},
                     {"rules", std::move(rules)}}}};
    if (!report.BaseDir.empty())
        run["originalUriBaseIds"] = {{"SRCROOT", {{"uri", FileUri(report.BaseDir)}}}};
    run["results"] = nullptr; // its place among the keys
    TJsonOut root;
    root["$schema"] = "https://json.schemastore.org/sarif-2.1.0.json";
    root["version"] = "2.1.0";
    root["runs"] = TJsonOut::array({std::move(run)});
    size_t i = 0;
    StreamJson(
        out, std::move(root), TJsonOut::json_pointer("/runs/0/results"), [&](TJsonOut& result) {
            if (i == report.Findings.size()) return false;
            const TFinding& finding = *report.Findings[i];
            result["ruleId"] = finding.Rule->Id;
            result["ruleIndex"] = RuleIndex(*finding.Rule);
            // The finding's own severity, which need not be the default level listed with the
            // rule.
            result["level"] = SarifLevel(finding.Severity);
            result["message"] = {{"text", MessageWithSuggestions(report, i)}};
            if (!finding.FileName.empty()) {
                TJsonOut artifact;
                const std::string relative = RelativeName(report.BaseDir, finding.FileName);
                // An unchanged name means there is no path relative to the base folder; such a
                // file gets a full URI and no uriBaseId.
                if (relative != finding.FileName) {
                    artifact["uri"] =
                        PercentEncodePath(PortableRelativeName(report.BaseDir, finding.FileName));
                    artifact["uriBaseId"] = "SRCROOT";
                } else {
                    artifact["uri"] = FileUri(finding.FileName);
                }
                TJsonOut physical;
                physical["artifactLocation"] = std::move(artifact);
                // SARIF counts lines from 1, so a finding without a line names the file alone.
                if (finding.Line > 0) physical["region"] = {{"startLine", finding.Line}};
                result["locations"] =
                    TJsonOut::array({{{"physicalLocation", std::move(physical)}}});
            }
            result["partialFingerprints"] = {
                {"orvaneFingerprint/v1", FindingFingerprint(finding, report.BaseDir)}};
            TJsonOut properties;
            properties["category"] = CategoryText(finding.Category);
            properties["context"] = finding.Context;
            if (!finding.Details.empty()) properties["details"] = finding.Details;
            result["properties"] = std::move(properties);
            ++i;
            return true;
        });
}

void GithubReport(const TReport& report, std::ostream& out) {
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        out << "::" << GithubCommand(finding.Severity) << ' ';
        // Each property written here ends in a comma, which is always right because "title"
        // follows in every case.
        if (!finding.FileName.empty()) {
            out << "file="
                << GithubEscape(PortableRelativeName(report.BaseDir, finding.FileName), true)
                << ',';
            if (finding.Line > 0) out << "line=" << finding.Line << ',';
        }
        out << "title="
            << GithubEscape(std::string("Orvane ") + CategoryText(finding.Category), true) << "::";
        std::string message = MessageWithSuggestions(report, i);
        if (!finding.Context.empty()) message += " [" + finding.Context + "]";
        // Escaped only after the context is appended, so both are covered. Line breaks survive as
        // "%0A" instead of becoming spaces as in the text format.
        out << GithubEscape(message, false) << '\n';
    }
}

void MsbuildReport(const TReport& report, std::ostream& out) {
    for (size_t i = 0; i < report.Findings.size(); ++i) {
        const TFinding& finding = *report.Findings[i];
        out << (finding.FileName.empty()
                    ? "orvane"
                    : OneLine(NativeRelativeName(report.BaseDir, finding.FileName)));
        if (finding.Line > 0) out << '(' << finding.Line << ')';
        out << ": " << AsciiLowerCase(SeverityText(finding.Severity)) << ' ' << finding.Rule->Id
            << ": " << MessageLine(report, i);
    }
}

void WriteReport(const TReport& report, TOutputFormat format, std::ostream& out) {
    switch (format) {
    case TOutputFormat::Csv:
        return CsvReport(report, out);
    case TOutputFormat::Json:
        return JsonReport(report, out);
    case TOutputFormat::Sarif:
        return SarifReport(report, out);
    case TOutputFormat::Github:
        return GithubReport(report, out);
    case TOutputFormat::Msbuild:
        return MsbuildReport(report, out);
    case TOutputFormat::Sonarqube:
        return SonarqubeReport(report, out);
    case TOutputFormat::Codeclimate:
        return CodeclimateReport(report, out);
    case TOutputFormat::Junit:
        // JUnit and HTML come back as one finished string, unlike the formats that write to the
        // stream as they go; the JUnit head, for one, states totals known only after all findings
        // are sorted into suites.
        out << JunitReport(report);
        return;
    case TOutputFormat::Html:
        out << HtmlReport(report);
        return;
    // Text is also the fallback for a value outside the enumeration.
    case TOutputFormat::Text:
        break;
    }
    TextReport(report, out);
}

} // namespace orvane
