// Unified diff text: hunks of changed lines with their context and line counts.
#include "base/UnifiedDiff.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

constexpr size_t kContext = 3;

// One line of the comparison: ' ' kept, '-' only in before, '+' only in after; the text without
// its line end, and whether the line has none (the last line of a file).
struct TDiffLine {
    char Op = ' ';
    std::string_view Text;
    bool NoNewline = false;
};

struct TTextLine {
    std::string_view Text;
    bool NoNewline;
};

std::vector<TTextLine> SplitLines(std::string_view bytes) {
    std::vector<TTextLine> lines;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t newline = bytes.find('\n', pos);
        if (newline == std::string_view::npos) {
            lines.push_back({bytes.substr(pos), true});
            break;
        }
        size_t end = newline;
        if (end > pos && bytes[end - 1] == '\r') --end;
        lines.push_back({bytes.substr(pos, end - pos), false});
        pos = newline + 1;
    }
    return lines;
}

bool SameLine(const TTextLine& a, const TTextLine& b) {
    return a.Text == b.Text && a.NoNewline == b.NoNewline;
}

std::vector<TDiffLine> CompareLines(std::string_view before, std::string_view after) {
    const std::vector<TTextLine> a = SplitLines(before), b = SplitLines(after);
    std::vector<TDiffLine> lines;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (SameLine(a[i], b[j])) {
            lines.push_back({' ', a[i].Text, a[i].NoNewline});
            ++i, ++j;
        } else if (j + 1 < b.size() && SameLine(b[j + 1], a[i])) {
            lines.push_back({'+', b[j].Text, b[j].NoNewline});
            ++j;
        } else {
            lines.push_back({'-', a[i].Text, a[i].NoNewline});
            lines.push_back({'+', b[j].Text, b[j].NoNewline});
            ++i, ++j;
        }
    }
    for (; i < a.size(); ++i)
        lines.push_back({'-', a[i].Text, a[i].NoNewline});
    for (; j < b.size(); ++j)
        lines.push_back({'+', b[j].Text, b[j].NoNewline});
    return lines;
}

// "start,count" of a hunk's range; an empty range starts at the line before it.
std::string Range(size_t start, size_t count) {
    return std::to_string(count == 0 ? start - 1 : start) + "," + std::to_string(count);
}

} // namespace

std::string UnifiedDiff(const std::string& name, std::string_view before, std::string_view after) {
    const std::vector<TDiffLine> lines = CompareLines(before, after);
    std::string out;
    // Line numbers (1-based) of each entry in the old and the new file.
    std::vector<size_t> oldAt(lines.size()), newAt(lines.size());
    for (size_t k = 0, o = 1, n = 1; k < lines.size(); ++k) {
        oldAt[k] = o;
        newAt[k] = n;
        if (lines[k].Op != '+') ++o;
        if (lines[k].Op != '-') ++n;
    }
    for (size_t k = 0; k < lines.size();) {
        if (lines[k].Op == ' ') {
            ++k;
            continue;
        }
        // A hunk: context before, then changes joined while their kept lines between are
        // few enough that the two contexts would touch.
        const size_t first = k - std::min(k, kContext);
        size_t last = k; // one past the last change seen
        for (size_t j = k; j < lines.size() && j < last + 2 * kContext + 1; ++j)
            if (lines[j].Op != ' ') last = j + 1;
        const size_t end = std::min(lines.size(), last + kContext);
        size_t oldCount = 0, newCount = 0;
        for (size_t j = first; j < end; ++j) {
            oldCount += lines[j].Op != '+';
            newCount += lines[j].Op != '-';
        }
        if (out.empty()) out = "--- a/" + name + "\n+++ b/" + name + "\n";
        out +=
            "@@ -" + Range(oldAt[first], oldCount) + " +" + Range(newAt[first], newCount) + " @@\n";
        for (size_t j = first; j < end; ++j) {
            out += lines[j].Op;
            out += lines[j].Text;
            out += '\n';
            if (lines[j].NoNewline) out += "\\ No newline at end of file\n";
        }
        k = end;
    }
    return out;
}

} // namespace orvane
