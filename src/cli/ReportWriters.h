// The output formats of orvane-cli: text lines for editors and problem matchers, the
// desktop application's CSV export, JSON, a SARIF 2.1.0 log, GitHub workflow commands and the
// MSBuild line format that IDE message panes read.
#pragma once

#include "cli/CliOptions.h"
#include "findings/Findings.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct TReport {
    std::string Path;                      // the opened path, full
    std::string BaseDir;                   // file names are shown relative to it
    int FileCount = 0;                     // entries of the collected file list
    std::vector<const TFinding*> Findings; // the findings shown, in order
    // Parallel to Findings when suggestions were asked for; empty otherwise.
    std::vector<std::vector<std::string>> Suggestions;
};

std::string TextReport(const TReport& report);
std::string CsvReport(const TReport& report);
std::string JsonReport(const TReport& report);
std::string SarifReport(const TReport& report);
std::string GithubReport(const TReport& report);
// "FILE(LINE): warning ORV2001: MESSAGE [CONTEXT]", FILE relative with the platform's
// delimiters; "FILE: ..." without a line and "orvane: ..." without a file.
std::string MsbuildReport(const TReport& report);
std::string FormatReport(const TReport& report, TOutputFormat format);

// Every control character (bytes below 32 and 127) replaced by a space.
std::string OneLine(std::string_view text);

// RFC 3986 percent-encoding of a path: unreserved characters and "/" stay, every other byte
// becomes %XX.
std::string PercentEncodePath(std::string_view path);
// "file://" URI of a full path (forward slashes; a drive letter keeps its colon).
std::string FileUri(std::string_view fullPath);

} // namespace orvane
