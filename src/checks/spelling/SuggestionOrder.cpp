// Ranking of spelling suggestions by a weighted edit distance.
#include "checks/spelling/SuggestionOrder.h"

#include "base/TextUtils.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_set>

namespace orvane {

namespace {

constexpr int Half = 1; // a likely slip
constexpr int Full = 2; // any other edit

// The rows of a QWERTY keyboard, each set off from the one above by a part of a key.
constexpr std::array<std::string_view, 3> KeyRows = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr std::array<int, 3> RowOffsets = {0, 1, 3}; // in quarters of a key

// Keys beside each other in a row, or touching in the rows above and below.
bool AreKeyNeighbours(char a, char b) {
    const auto place = [](char c, int& row, int& x) {
        for (row = 0; row < static_cast<int>(KeyRows.size()); ++row) {
            const size_t col = KeyRows[static_cast<size_t>(row)].find(c);
            if (col != std::string_view::npos) {
                x = static_cast<int>(col) * 4 + RowOffsets[static_cast<size_t>(row)];
                return true;
            }
        }
        return false;
    };
    int rowA = 0, rowB = 0, xA = 0, xB = 0;
    if (!place(a, rowA, xA) || !place(b, rowB, xB)) return false;
    if (rowA == rowB) return std::abs(xA - xB) == 4;
    return std::abs(rowA - rowB) == 1 && std::abs(xA - xB) <= 3;
}

// The cost of the letter at text[at] put in or taken out: a half when it doubles a neighbour.
int InsertCost(const std::string& text, size_t at) {
    const bool doubled =
        (at > 0 && text[at - 1] == text[at]) || (at + 1 < text.size() && text[at + 1] == text[at]);
    return doubled ? Half : Full;
}

struct TDistance {
    int Edits = 0;
    int Halves = 0;
};

// Optimal string alignment: the edits and their weighted cost along the cheapest path.
TDistance Distance(std::string_view word, std::string_view candidate) {
    const std::string a = AsciiLowerCase(word), b = AsciiLowerCase(candidate);
    const size_t n = a.size(), m = b.size();
    std::vector<std::vector<TDistance>> d(n + 1, std::vector<TDistance>(m + 1));
    const auto better = [](const TDistance& x, const TDistance& y) {
        return x.Halves != y.Halves ? x.Halves < y.Halves : x.Edits < y.Edits;
    };
    const auto step = [](TDistance from, int cost) {
        return TDistance{from.Edits + (cost > 0 ? 1 : 0), from.Halves + cost};
    };
    for (size_t i = 1; i <= n; ++i)
        d[i][0] = step(d[i - 1][0], InsertCost(a, i - 1));
    for (size_t j = 1; j <= m; ++j)
        d[0][j] = step(d[0][j - 1], InsertCost(b, j - 1));
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            const char x = a[i - 1], y = b[j - 1];
            TDistance best =
                step(d[i - 1][j - 1], x == y ? 0 : (AreKeyNeighbours(x, y) ? Half : Full));
            const TDistance removal = step(d[i - 1][j], InsertCost(a, i - 1));
            const TDistance insertion = step(d[i][j - 1], InsertCost(b, j - 1));
            if (better(removal, best)) best = removal;
            if (better(insertion, best)) best = insertion;
            if (i > 1 && j > 1 && x == b[j - 2] && a[i - 2] == y && x != y) {
                const TDistance swap = step(d[i - 2][j - 2], Half);
                if (better(swap, best)) best = swap;
            }
            d[i][j] = best;
        }
    }
    return d[n][m];
}

} // namespace

int SuggestionDistance(std::string_view Word, std::string_view Candidate) {
    return Distance(Word, Candidate).Halves;
}

void RankSuggestions(std::string_view Word, std::vector<std::string>& Suggestions, int MaxCount) {
    struct TRanked {
        TDistance Distance;
        bool KeepsFirst;
        size_t Index;
        std::string Text;
    };
    std::vector<TRanked> ranked;
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < Suggestions.size(); ++i) {
        std::string& text = Suggestions[i];
        if (!seen.insert(AsciiLowerCase(text)).second) continue;
        const bool keepsFirst =
            !Word.empty() && !text.empty() && AsciiLower(Word[0]) == AsciiLower(text[0]);
        ranked.push_back({Distance(Word, text), keepsFirst, i, std::move(text)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const TRanked& x, const TRanked& y) {
        if (x.Distance.Edits != y.Distance.Edits) return x.Distance.Edits < y.Distance.Edits;
        if (x.Distance.Halves != y.Distance.Halves) return x.Distance.Halves < y.Distance.Halves;
        return x.KeepsFirst && !y.KeepsFirst;
    });
    if (MaxCount >= 0 && ranked.size() > static_cast<size_t>(MaxCount))
        ranked.resize(static_cast<size_t>(MaxCount));
    Suggestions.clear();
    for (TRanked& entry : ranked)
        Suggestions.push_back(std::move(entry.Text));
}

} // namespace orvane
