// Reading the spelling directives of source comments and hiding what they name.
#include "checks/spelling/IgnoreDirectives.h"

#include "base/TextUtils.h"
#include "checks/spelling/ProseMask.h"
#include "checks/spelling/SpellCheck.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

// Reads spelling directives out of source comments and withholds the texts of a file until all of
// them are known. ExtractTextsWithDirectives runs the scanner, hands each comment to TakeFrom,
// which records words and line numbers and blanks the directive, and only then passes the stored
// texts to the callback. Hides answers from those two records, so a directive near the end of a
// file also covers words above it.
constexpr std::string_view IgnoreDirective = "orvane:ignore";
constexpr std::string_view NextLineSuffix = "-next-line";

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == ',';
}

// A directive ends at a separator or the end of the comment ("orvane:ignored" is prose).
bool EndsDirective(std::string_view comment, size_t at) {
    // The size test comes first because comment[at] may not be read at the end of the view.
    return at == comment.size() || IsSeparator(comment[at]);
}

} // namespace

// A hidden line hides whatever word is on it; the word is folded only when there are words to
// compare with.
bool TSourceDirectives::Hides(std::int32_t line, std::string_view word) const {
    return FHiddenLines.count(line) > 0 || (!FWords.empty() && FWords.count(FoldCase(word)) > 0);
}

void TSourceDirectives::TakeFrom(std::int32_t line, std::string& comment) {
    size_t at = 0;
    while ((at = comment.find(IgnoreDirective, at)) != std::string::npos) {
        size_t end = at + IgnoreDirective.size();
        // With "-next-lines" both tests fail, since '-' is no separator, and the text stays as
        // prose.
        if (std::string_view(comment).substr(end, NextLineSuffix.size()) == NextLineSuffix &&
            EndsDirective(comment, end + NextLineSuffix.size())) {
            end += NextLineSuffix.size();
            FHiddenLines.insert(line + 1);
        } else if (EndsDirective(comment, end)) {
            // The words run to the end of the comment line.
            size_t start = end;
            end = comment.size();
            while (start < end) {
                while (start < end && IsSeparator(comment[start]))
                    ++start;
                size_t stop = start;
                while (stop < end && !IsSeparator(comment[stop]))
                    ++stop;
                // "orvane:ignore foo, Bar" stores "foo" and "bar". Only blanks and commas split
                // words, so "foo." would keep its dot. Trailing separators give an empty token,
                // which is skipped.
                if (stop > start) FWords.insert(FoldCase(comment.substr(start, stop - start)));
                start = stop;
            }
        } else {
            at = end;
            continue;
        }
        // Spaces keep the comment's length, so the remaining text holds its offsets.
        std::fill(comment.begin() + static_cast<std::ptrdiff_t>(at),
                  comment.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        at = end;
    }
}

void ExtractTextsWithDirectives(std::string_view source, const TSourceTextOptions& options,
                                TSourceDirectives& directives, const TSourceTextEvent& callback,
                                const TIdentifierEvent& onIdentifier, TSourceExtractor extract) {
    // Most files hold no directive: they are checked as they are read.
    if (source.find(IgnoreDirective) == std::string_view::npos) {
        extract(source, options, callback, onIdentifier);
        return;
    }
    struct TPiece {
        TSourceTextKind Kind;
        std::int32_t Line;
        std::string Text;
    };
    std::vector<TPiece> pieces;
    // The scanner must deliver even comments the caller does not want, or their directives would
    // be lost; the callback below applies the caller's options again.
    TSourceTextOptions everyComment = options;
    everyComment.CheckComments = true;
    everyComment.SkipCodeLikeComments = false;
    extract(
        source, everyComment,
        [&](TSourceTextKind kind, std::int32_t line, std::string_view text) {
            if (kind != stComment) {
                pieces.push_back({kind, line, std::string(text)});
                return;
            }
            std::string comment(text);
            // In code-aware mode a code-like comment has its code masked instead of being dropped
            // whole.
            const bool masked = options.SkipCodeLikeComments && options.CodeAware;
            const bool skipped = !options.CheckComments || (options.SkipCodeLikeComments &&
                                                            !masked && IsCodeLikeComment(text));
            // Runs before masking, which could otherwise alter a directive before it is read.
            directives.TakeFrom(line, comment);
            if (masked) comment = MaskCodeInComment(comment);
            // A comment holding nothing but a directive is blank by now and is not reported.
            if (!skipped && !TrimBlanks(comment).empty())
                pieces.push_back({kind, line, std::move(comment)});
        },
        onIdentifier);
    for (const TPiece& piece : pieces)
        callback(piece.Kind, piece.Line, piece.Text);
}

} // namespace orvane
