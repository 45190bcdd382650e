// The findings model: one record per problem a check reports, the owning list that holds a
// run's findings in insertion order, their display texts and the ordering used for sorting.
#pragma once

#include "base/SharedText.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum TFindingCategory : std::int32_t {
    fcTabOrder = 0,
    fcSpelling = 1,
    fcFile = 2,
    fcAccessKeys = 3
};

// The order matters: sorting by severity compares these ordinals.
enum TFindingSeverity : std::int32_t { fsInfo = 0, fsWarning = 1, fsError = 2 };

// "TabOrder", "Spelling", "File", "AccessKeys" and "Info", "Warning", "Error": the only texts under
// which the two values are shown or exported.
const char* CategoryText(TFindingCategory category);
const char* SeverityText(TFindingSeverity severity);

// A kind of finding, registered once beside the check that raises it. The id is stable and
// never reused: reports, baselines and fingerprints name findings by it.
struct TRule {
    const char* Id;   // "ORV1001"
    const char* Name; // PascalCase
    TFindingCategory Category;
    TFindingSeverity DefaultSeverity;
    const char* ShortDescription;
    const char* Help;
};

// An object a finding is about, set where the finding is raised: its name and line, and the
// form file it comes from when that is not the finding's own (an ancestor's or a frame's).
struct TFindingObject {
    std::string Name;
    std::int32_t Line = 0;
    std::string FileName; // empty: the finding's own file

    bool operator==(const TFindingObject&) const = default;
};

struct TFinding {
    const TRule* Rule = nullptr; // set by TFindingList::Add; never null there
    TFindingCategory Category = fcFile;
    TFindingSeverity Severity = fsInfo;
    // The texts are interned: findings that show the same text hold it once.
    TSharedText FileName;  // full path as in the file list; empty for run-wide findings
    std::int32_t Line = 0; // 1-based; 0 when tied to no line
    TSharedText Context;
    TSharedText Message;
    TSharedText Word;                    // the unknown word of a spelling finding
    TSharedText Details;                 // longer text for the details box
    std::vector<TFindingObject> Objects; // the form objects it is about; pages read these
};

// Owns its findings and keeps them in the order they were added; never sorts them.
class TFindingList {
public:
    // Appends a new finding of the rule, with the rule's category and default severity (Word
    // and Details empty), and returns it; the list keeps it.
    TFinding& Add(const TRule& rule, std::string_view fileName, std::int32_t line,
                  std::string_view context, std::string_view message);

    int Count() const { return static_cast<int>(FItems.size()); }
    TFinding& Items(int index) { return *FItems.at(static_cast<size_t>(index)); }
    const TFinding& Items(int index) const { return *FItems.at(static_cast<size_t>(index)); }
    TFinding& operator[](int index) { return *FItems[static_cast<size_t>(index)]; }
    const TFinding& operator[](int index) const { return *FItems[static_cast<size_t>(index)]; }
    void Clear() { FItems.clear(); }
    // Removes the findings for which Drop answers true, keeping the order of the rest.
    template <class P> void RemoveIf(P Drop) {
        std::erase_if(FItems, [&](const std::unique_ptr<TFinding>& item) { return Drop(*item); });
    }

private:
    std::vector<std::unique_ptr<TFinding>> FItems;
};

// Ordering of the findings view: sign < 0 puts A first. Column 0 severity, 1 file, 2 line,
// 3 context, anything else message; ties by file name, then line; Descending negates all.
int CompareFindings(const TFinding& A, const TFinding& B, int Column, bool Descending);

} // namespace orvane
