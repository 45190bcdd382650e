// The findings model.
#include "findings/Findings.h"

#include "base/TextUtils.h"

namespace orvane {

// Fills in new findings, names their categories and severities, and compares two findings for
// sorting. The name tables are indexed by enum value, so their order must follow the enums. Add
// takes category and severity from the rule, and CompareFindings later reads the severity from the
// finding, not from the rule.
const char* CategoryText(TFindingCategory category) {
    static const char* const texts[] = {"TabOrder", "Spelling", "File", "AccessKeys"};
    return texts[category];
}

const char* SeverityText(TFindingSeverity severity) {
    static const char* const texts[] = {"Info", "Warning", "Error"};
    return texts[severity];
}

TFinding& TFindingList::Add(const TRule& rule, std::string_view fileName, std::int32_t line,
                            std::string_view context, std::string_view message) {
    // Each finding gets its own heap object, so the returned reference stays valid while the list
    // grows.
    auto finding = std::make_unique<TFinding>();
    // Kept by address, so the rule must outlive the finding.
    finding->Rule = &rule;
    finding->Category = rule.Category;
    finding->Severity = rule.DefaultSeverity;
    finding->FileName = fileName;
    finding->Line = line;
    finding->Context = context;
    finding->Message = message;
    FItems.push_back(std::move(finding));
    return *FItems.back();
}

namespace {

// Three-way comparison of two 32-bit values without the overflow of a plain subtraction.
int CompareInt(std::int64_t a, std::int64_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int CompareFindings(const TFinding& A, const TFinding& B, int Column, bool Descending) {
    int result;
    switch (Column) {
    case 0:
        result = CompareInt(A.Severity, B.Severity);
        break;
    case 1:
        result = CompareTextAscii(A.FileName, B.FileName);
        break;
    case 2:
        result = CompareInt(A.Line, B.Line);
        break;
    case 3:
        result = CompareTextAscii(A.Context, B.Context);
        break;
    default:
        result = CompareTextAscii(A.Message, B.Message);
        break;
    }
    // Two warnings compared by severity tie, so a.pas comes before b.pas, or after it when
    // descending.
    if (result == 0) result = CompareTextAscii(A.FileName, B.FileName);
    if (result == 0) result = CompareInt(A.Line, B.Line);
    return Descending ? -result : result;
}

} // namespace orvane
