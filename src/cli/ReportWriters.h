// The output formats of orvane-cli: text lines for editors and problem matchers, the
// desktop application's CSV export, JSON, a SARIF 2.1.0 log, GitHub workflow commands and the
// MSBuild line format that IDE message panes read; WriteReport picks any format, those of
// the CI servers (ServerReports) included. Writers put out one finding at a time, so a report
// of a large tree is never held whole in memory.
#pragma once

#include "cli/CliOptions.h"
#include "engine/FormPicture.h"
#include "findings/Findings.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

using TJsonOut = nlohmann::ordered_json;

struct TReport {
    std::string Path;    // the opened path, full
    std::string BaseDir; // file names are shown relative to it
    // The folder the checker was started in, with a trailing delimiter: servers that read
    // reports from a checkout (SonarQube, GitLab) get paths relative to it.
    std::string WorkDir;
    int FileCount = 0;                     // entries of the collected file list
    std::vector<std::string> CheckedFiles; // full paths, in the order they were checked
    std::vector<TFindingCategory> Checks;  // the checks that ran
    std::vector<const TFinding*> Findings; // the findings shown, in order
    // Parallel to Findings when suggestions were asked for; empty otherwise.
    std::vector<std::vector<std::string>> Suggestions;
    // Parallel to Findings for the HTML report: the picture of each finding's form part (no
    // controls: none); empty otherwise.
    std::vector<TPreviewContent> Pictures;
};

void TextReport(const TReport& report, std::ostream& out);
void CsvReport(const TReport& report, std::ostream& out);
void JsonReport(const TReport& report, std::ostream& out);
void SarifReport(const TReport& report, std::ostream& out);
void GithubReport(const TReport& report, std::ostream& out);
// "FILE(LINE): warning ORV2001: MESSAGE [CONTEXT]", FILE relative with the platform's
// delimiters; "FILE: ..." without a line and "orvane: ..." without a file.
void MsbuildReport(const TReport& report, std::ostream& out);
void WriteReport(const TReport& report, TOutputFormat format, std::ostream& out);

// Every control character (bytes below 32 and 127) replaced by a space.
std::string OneLine(std::string_view text);

// The JSON text of a report, indented, with a final line end. Text from files in an unknown
// code page keeps its bytes in the findings; JSON gets U+FFFD for them.
std::string DumpJson(const TJsonOut& json);

// Writes what DumpJson writes for document with the value at pointer (set by the call) the
// array of the elements next makes: each call fills one and answers true, or answers false
// after the last. The same bytes, without the whole document in memory.
void StreamJson(std::ostream& out, TJsonOut document, const TJsonOut::json_pointer& pointer,
                const std::function<bool(TJsonOut& element)>& next);

// The message as reports show it: suggestions appended when there are any.
std::string MessageWithSuggestions(const TReport& report, size_t index);

// Text for XML and HTML content and attribute values: & < > " ' as entities, bytes that are
// not UTF-8 as U+FFFD, control characters other than tab, LF and CR as spaces.
std::string XmlEscape(std::string_view text);

// RFC 3986 percent-encoding of a path: unreserved characters and "/" stay, every other byte
// becomes %XX.
std::string PercentEncodePath(std::string_view path);
// "file://" URI of a full path (forward slashes; a drive letter keeps its colon).
std::string FileUri(std::string_view fullPath);

} // namespace orvane
