// How findings are written for people and other programs: file names shown relative to the
// opened folder or project, and the CSV export shared by the findings pages and orvane-cli.
#pragma once

#include "findings/Findings.h"

#include <span>
#include <string>
#include <string_view>

namespace orvane {

// The folder that file names are shown against: an existing folder with one trailing
// delimiter, otherwise the folder part of the project or single file (delimiter included).
std::string BaseDirOf(const std::string& projectPath);

// name without the base prefix when it starts with base (case-sensitive); empty for an empty
// name; otherwise name unchanged.
std::string RelativeName(std::string_view base, std::string_view name);

// The value with every double quote doubled, enclosed in double quotes.
std::string CsvQuote(std::string_view value);

// "Severity,File,Line,Context,Message"
const char* CsvHeader();

// One CSV record, without its line end: severity, relative file, line (also 0), context and
// message, every text field quoted.
std::string CsvLine(const TFinding& finding, std::string_view base);

// The whole export: header and one record per finding in the given order, each line (the
// last one too) ended by CR LF, UTF-8 without byte order mark.
std::string CsvText(std::span<const TFinding* const> findings, std::string_view base);

} // namespace orvane
