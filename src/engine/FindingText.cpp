// Relative file names and the CSV export of findings.
#include "engine/FindingText.h"

#include "base/Paths.h"

namespace orvane {

// Shortens file names against a base folder and writes findings as CSV. CsvText puts the header
// first and then calls CsvLine per finding, which shortens the name with RelativeName and quotes
// text fields through CsvQuote.
std::string BaseDirOf(const std::string& projectPath) {
    if (DirectoryExists(projectPath)) return IncludeTrailingPathDelimiter(projectPath);
    return ExtractFilePath(projectPath);
}

std::string RelativeName(std::string_view base, std::string_view name) {
    // As the file system compares names: on Windows "C:/Proj/" holds "c:\proj\a.dfm".
    if (!base.empty() && base.size() <= name.size() &&
        SameFileName(name.substr(0, base.size()), base))
        name.remove_prefix(base.size());
    // A name equal to base comes out empty; with an empty base the name stays whole.
    return std::string(name);
}

std::string CsvQuote(std::string_view value) {
    std::string quoted = "\"";
    for (char c : value) {
        // The extra quote goes in before the character itself, so a"b becomes "a""b". Commas need
        // no escape inside the quotes.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

const char* CsvHeader() {
    return "Severity,File,Line,Context,Message";
}

std::string CsvLine(const TFinding& finding, std::string_view base) {
    return CsvQuote(SeverityText(finding.Severity)) + ',' +
           CsvQuote(RelativeName(base, finding.FileName)) + ',' + std::to_string(finding.Line) +
           ',' + CsvQuote(finding.Context) + ',' + CsvQuote(finding.Message);
}

std::string CsvText(std::span<const TFinding* const> findings, std::string_view base) {
    std::string text = CsvHeader();
    text += "\r\n";
    for (const TFinding* finding : findings) {
        text += CsvLine(*finding, base);
        text += "\r\n";
    }
    return text;
}

} // namespace orvane
