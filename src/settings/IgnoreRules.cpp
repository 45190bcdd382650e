// .gitignore matching of the project configuration's ignoredPaths.
#include "settings/IgnoreRules.h"

#include "base/Paths.h"
#include "base/TextUtils.h"

#include <algorithm>
#include <optional>

namespace orvane {

namespace {

// "[...]" at the start of glob against c: the class's length (closing bracket included) and
// whether c is in it; nullopt when the bracket is not closed (then it is a plain character).
std::optional<std::pair<size_t, bool>> MatchClass(std::string_view glob, char c) {
    size_t i = 1;
    const bool negated = i < glob.size() && (glob[i] == '!' || glob[i] == '^');
    if (negated) ++i;
    bool found = false;
    const size_t first = i;
    for (; i < glob.size(); ++i) {
        if (glob[i] == ']' && i > first) return std::pair{i + 1, found != negated && c != '/'};
        const char lo = AsciiLower(glob[i]);
        if (i + 2 < glob.size() && glob[i + 1] == '-' && glob[i + 2] != ']') {
            const char hi = AsciiLower(glob[i + 2]);
            found = found || (AsciiLower(c) >= lo && AsciiLower(c) <= hi);
            i += 2;
        } else {
            found = found || AsciiLower(c) == lo;
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

// Matching with every (glob position, text position) pair decided once, so that patterns with
// many stars take time in proportion to the product of the lengths, never exponential time.
class TGlobMatcher {
public:
    TGlobMatcher(std::string_view glob, std::string_view text)
        : FGlob(glob), FText(text), FMemo((glob.size() + 1) * (text.size() + 1), Unknown) {}

    bool Matches(size_t g, size_t t) {
        char& memo = FMemo[g * (FText.size() + 1) + t];
        if (memo == Unknown) memo = Decide(g, t) ? Yes : No;
        return memo == Yes;
    }

private:
    static constexpr char Unknown = 0, Yes = 1, No = 2;

    bool Decide(size_t g, size_t t) {
        const std::string_view glob = FGlob.substr(g);
        const std::string_view text = FText.substr(t);
        if (glob.empty()) return text.empty();
        if (glob.starts_with("**")) {
            if (glob.size() == 2) return true;
            if (glob[2] == '/') {
                // Any number of whole folders: try after each folder delimiter of the text.
                for (size_t i = 0; i <= text.size(); ++i)
                    if ((i == 0 || text[i - 1] == '/') && Matches(g + 3, t + i)) return true;
                return false;
            }
            return Matches(g + 1, t); // "**" elsewhere is one "*"
        }
        if (glob[0] == '*') {
            for (size_t i = 0; i <= text.size(); ++i) {
                if (Matches(g + 1, t + i)) return true;
                if (i < text.size() && text[i] == '/') break;
            }
            return false;
        }
        if (text.empty()) return false;
        if (glob[0] == '?') return text[0] != '/' && Matches(g + 1, t + 1);
        if (glob[0] == '[') {
            if (const auto found = MatchClass(glob, text[0]))
                return found->second && Matches(g + found->first, t + 1);
        }
        const size_t escape = glob[0] == '\\' && glob.size() > 1 ? 1 : 0;
        return AsciiLower(glob[escape]) == AsciiLower(text[0]) && Matches(g + escape + 1, t + 1);
    }

    std::string_view FGlob;
    std::string_view FText;
    std::vector<char> FMemo;
};

} // namespace

bool GlobMatches(std::string_view glob, std::string_view text) {
    return TGlobMatcher(glob, text).Matches(0, 0);
}

void TIgnoreRules::Add(const std::string& folder, const std::vector<std::string>& patterns) {
    const std::string base = IncludeTrailingPathDelimiter(folder);
    for (const std::string& entry : patterns) {
        if (entry.empty() || entry[0] == '#') continue;
        TPattern pattern;
        pattern.Folder = base;
        std::string_view text = entry;
        pattern.Negated = text[0] == '!';
        if (pattern.Negated) text.remove_prefix(1);
        // "\!" and "\#" keep their character; other backslashes delimit folders.
        std::string glob;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() &&
                (text[i + 1] == '!' || text[i + 1] == '#'))
                continue;
            glob += text[i] == '\\' ? '/' : text[i];
        }
        pattern.FolderOnly = !glob.empty() && glob.back() == '/';
        while (!glob.empty() && glob.back() == '/')
            glob.pop_back();
        pattern.Anchored = glob.find('/') != std::string::npos;
        if (pattern.Anchored && glob[0] == '/') glob.erase(0, 1);
        if (glob.empty()) continue;
        pattern.Glob = std::move(glob);
        FPatterns.push_back(std::move(pattern));
    }
}

bool TIgnoreRules::IsIgnored(std::string_view path) const {
    if (FPatterns.empty()) return false;
    // Each folder on the path, then the file: the last pattern that matches decides, and an
    // ignored folder ignores everything below it.
    for (size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && !IsPathDelimiter(path[end])) continue;
        const std::string_view prefix = path.substr(0, end);
        const bool isFolder = end < path.size();
        bool ignored = false;
        for (const TPattern& pattern : FPatterns) {
            if (pattern.Negated != ignored) continue; // cannot change the outcome
            if (pattern.FolderOnly && !isFolder) continue;
            const std::string& base = pattern.Folder;
            if (prefix.size() <= base.size() || !SameFileName(prefix.substr(0, base.size()), base))
                continue;
            std::string below(prefix.substr(base.size()));
            std::replace(below.begin(), below.end(), '\\', '/');
            const std::string_view target =
                pattern.Anchored ? std::string_view(below)
                                 : std::string_view(below).substr(below.rfind('/') + 1);
            if (GlobMatches(pattern.Glob, target)) ignored = !pattern.Negated;
        }
        if (ignored) return true;
    }
    return false;
}

} // namespace orvane
