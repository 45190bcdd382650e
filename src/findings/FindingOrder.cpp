// The sort order of the findings pages, ranked once per list of findings.
#include "findings/FindingOrder.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace orvane {

namespace {

// Sorts finding indices by comparing integers instead of texts. Ranks turns one text column into a
// number per finding and caches it until Reset or until the number of findings changes; Sort
// builds its keys from ranks, severity and line, then writes the sorted indices back in place. A
// list refilled to the same count looks unchanged here, which is why Reset must be called then.
int CompareInt(std::int64_t a, std::int64_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

void TFindingOrder::Reset() {
    for (TRanks& ranks : FRanks)
        ranks.Valid = false;
    // No list has this count, so the next Ranks call starts afresh even for an empty list.
    FCount = -1;
}

const std::vector<int>& TFindingOrder::Ranks(const TFindingList& findings, TTextColumn column) {
    if (findings.Count() != FCount) {
        Reset();
        FCount = findings.Count();
    }
    TRanks& ranks = FRanks[column];
    if (ranks.Valid) return ranks.Values;

    // Distinct texts first: a list repeats the same file names and messages many times.
    std::vector<std::string_view> texts;
    std::unordered_map<std::string_view, int> ids;
    ranks.Values.resize(static_cast<size_t>(FCount));
    for (int i = 0; i < FCount; ++i) {
        const TFinding& finding = findings[i];
        const std::string_view text = column == tcFile      ? finding.FileName.str()
                                      : column == tcContext ? finding.Context.str()
                                                            : finding.Message.str();
        // Ids number the exact texts by first appearance: "b", "A", "b", "a" get 0, 1, 0, 2.
        const auto [it, added] = ids.try_emplace(text, static_cast<int>(texts.size()));
        if (added) texts.push_back(text);
        ranks.Values[static_cast<size_t>(i)] = it->second;
    }
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return CompareTextAscii(texts[static_cast<size_t>(a)], texts[static_cast<size_t>(b)]) < 0;
    });
    std::vector<int> rankOfText(texts.size());
    int rank = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        // The rank grows only where neighbours differ beyond ASCII case. The ids above sort as
        // "A", "a", "b" with ranks 0, 0, 1, so the four findings end up with 1, 0, 1, 0.
        if (k > 0 && CompareTextAscii(texts[static_cast<size_t>(order[k - 1])],
                                      texts[static_cast<size_t>(order[k])]) != 0)
            ++rank;
        rankOfText[static_cast<size_t>(order[k])] = rank;
    }
    for (int& value : ranks.Values)
        value = rankOfText[static_cast<size_t>(value)];
    // Set last, so an exception on the way leaves the column to be ranked again.
    ranks.Valid = true;
    return ranks.Values;
}

void TFindingOrder::Sort(const TFindingList& findings, std::vector<int>& indices, int column,
                         bool descending) {
    struct TKey {
        std::int64_t Primary;
        int File;
        int Line;
        int Index;
    };
    // This reference survives the second Ranks call, which sees the same count and fills another
    // column's slot.
    const std::vector<int>& fileRanks = Ranks(findings, tcFile);
    const std::vector<int>* primaryRanks = nullptr;
    if (column == 3)
        primaryRanks = &Ranks(findings, tcContext);
    else if (column != 0 && column != 1 && column != 2)
        primaryRanks = &Ranks(findings, tcMessage);

    std::vector<TKey> keys;
    keys.reserve(indices.size());
    for (const int index : indices) {
        const TFinding& finding = findings[index];
        const size_t at = static_cast<size_t>(index);
        std::int64_t primary = 0;
        if (column == 0)
            primary = finding.Severity;
        else if (column == 1)
            primary = fileRanks[at];
        else if (column == 2)
            primary = finding.Line;
        else
            primary = (*primaryRanks)[at];
        keys.push_back({primary, fileRanks[at], finding.Line, index});
    }
    // Descending reverses the ties too. Both tests are strict, as std::sort requires, so equal
    // keys never precede each other.
    std::sort(keys.begin(), keys.end(), [descending](const TKey& a, const TKey& b) {
        int result = CompareInt(a.Primary, b.Primary);
        if (result == 0) result = CompareInt(a.File, b.File);
        if (result == 0) result = CompareInt(a.Line, b.Line);
        return descending ? result > 0 : result < 0;
    });
    for (size_t i = 0; i < keys.size(); ++i)
        indices[i] = keys[i].Index;
}

} // namespace orvane
