// The distinct-word list of the command-line checker.
#include "cli/DistinctWords.h"

#include "checks/spelling/SpellCheck.h"
#include "cli/ReportWriters.h"
#include "engine/FindingText.h"

#include <algorithm>
#include <unordered_map>

namespace orvane {

// Counts the unknown-word findings per case-folded word in one pass, keeping the entries in order
// of first occurrence and using the map just to find an entry's place, then sorts them by count
// and prints a line for each.
std::string DistinctWordsText(const std::vector<const TFinding*>& Findings,
                              const std::string& BaseDir) {
    struct TEntry {
        const TFinding* First;
        int Count;
    };
    std::vector<TEntry> entries;
    std::unordered_map<std::string, size_t> index; // case-folded word -> entry
    for (const TFinding* finding : Findings) {
        if (finding->Rule != &RuleUnknownWord || finding->Word.empty()) continue;
        // The size passed is the index the entry gets if the word is new; for a known word emplace
        // leaves the stored index alone.
        const auto [it, added] = index.emplace(FoldCase(finding->Word), entries.size());
        if (added)
            entries.push_back({finding, 1});
        else
            ++entries[it->second].Count;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Count > b.Count; });
    std::string text;
    for (const TEntry& entry : entries) {
        text += std::to_string(entry.Count) + ' ' + entry.First->Word + ' ' +
                OneLine(RelativeName(BaseDir, entry.First->FileName)) + ':' +
                std::to_string(entry.First->Line) + '\n';
    }
    return text;
}

} // namespace orvane
