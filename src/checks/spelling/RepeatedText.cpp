// Collapsing of unknown-word findings repeated in identical text across files.
#include "checks/spelling/RepeatedText.h"

#include "checks/spelling/SpellCheck.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

namespace {

constexpr size_t MinRepeatedFiles = 3;

// A file name with either separator as '/', so that names sort alike on Windows and Linux.
std::string NameOrderKey(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return name;
}

} // namespace

void CollapseRepeatedText(TFindingList& Findings) {
    // By case-folded word and text: the findings in source order and their distinct files.
    struct TGroup {
        std::vector<TFinding*> Items;
        std::vector<const std::string*> Files;
    };
    std::unordered_map<std::string, TGroup> groups;
    for (int i = 0; i < Findings.Count(); ++i) {
        TFinding& finding = Findings[i];
        if (finding.Rule != &RuleUnknownWord) continue;
        TGroup& group = groups[FoldCase(finding.Word) + '\n' + finding.Details];
        group.Items.push_back(&finding);
        if (group.Files.empty() || *group.Files.back() != finding.FileName)
            group.Files.push_back(&finding.FileName);
    }
    std::unordered_set<const TFinding*> dropped;
    for (auto& [key, group] : groups) {
        if (group.Files.size() < MinRepeatedFiles) continue;
        // The files in name order, not in the order the folder listing gave them: the kept
        // finding is the same on every system and file system.
        std::ranges::sort(group.Files, [](const std::string* a, const std::string* b) {
            return NameOrderKey(*a) < NameOrderKey(*b);
        });
        TFinding* kept = nullptr;
        for (TFinding* item : group.Items)
            if (item->FileName == *group.Files.front()) {
                kept = item;
                break;
            }
        kept->Details += "\nThe same text stands in " + std::to_string(group.Files.size() - 1) +
                         " more files, first in " + *group.Files[1];
        for (TFinding* item : group.Items)
            if (item != kept) dropped.insert(item);
    }
    if (dropped.empty()) return;
    Findings.RemoveIf([&](const TFinding& finding) { return dropped.count(&finding) > 0; });
}

} // namespace orvane
