// Collapsing of unknown-word findings repeated in identical text across files.
#include "checks/spelling/RepeatedText.h"

#include "checks/spelling/SpellCheck.h"

#include <algorithm>
#include <cstdint>
#include <functional>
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
    // Keyed by a 64-bit hash of the two rather than by the texts, which a large tree holds
    // hundreds of thousands of; two keys sharing a hash are negligible at that size.
    struct TGroup {
        std::vector<TFinding*> Items;
        std::vector<const std::string*> Files;
    };
    std::unordered_map<std::uint64_t, TGroup> groups;
    for (int i = 0; i < Findings.Count(); ++i) {
        TFinding& finding = Findings[i];
        if (finding.Rule != &RuleUnknownWord) continue;
        const std::uint64_t key =
            std::hash<std::string>{}(FoldCase(finding.Word)) * 0x9E3779B97F4A7C15ULL +
            std::hash<std::string_view>{}(finding.Details);
        TGroup& group = groups[key];
        group.Items.push_back(&finding);
        if (group.Files.empty() || *group.Files.back() != finding.FileName)
            group.Files.push_back(&finding.FileName.str());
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
