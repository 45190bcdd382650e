// Spelling directives in source comments: "orvane:ignore WORD..." makes words known in its
// file and "orvane:ignore-next-line" hides the spelling findings of the following line. The
// directives are read from the whole file before any of its texts is checked, and their own
// words are never checked.
#pragma once

#include "checks/spelling/SourceText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace orvane {

class TSourceDirectives {
public:
    // True when a spelling finding of word on line is to be hidden.
    bool Hides(std::int32_t line, std::string_view word) const;
    bool Empty() const { return FWords.empty() && FHiddenLines.empty(); }

    // Reads the directives of one comment line and blanks them out of it.
    void TakeFrom(std::int32_t line, std::string& comment);

private:
    std::unordered_set<std::string> FWords; // case-folded
    std::unordered_set<std::int32_t> FHiddenLines;
};

// Fills directives from every comment of source, then reports the texts to check as
// ExtractSourceTexts does under options, comment lines with their directives blanked.
// Directives are read even when comments themselves are not checked. extract is the scanner of
// the source's language; onIdentifier is passed on to it.
void ExtractTextsWithDirectives(std::string_view source, const TSourceTextOptions& options,
                                TSourceDirectives& directives, const TSourceTextEvent& callback,
                                const TIdentifierEvent& onIdentifier = nullptr,
                                TSourceExtractor extract = ExtractSourceTexts);

} // namespace orvane
