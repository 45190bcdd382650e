// What a scanner of the spelling check promises whatever the bytes, under every option
// combination: reports in source order, inside the text's lines, never blank, of the kinds the
// options ask for; identifiers that are pieces of the text, harvested into a vocabulary.
// Shared by the targets of the C and C++ scanner and of the Pascal scanner.
#pragma once

#include "checks/spelling/SourceText.h"
#include "checks/spelling/Vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace orvane {

using TScanner = void (*)(std::string_view, const TSourceTextOptions&, const TSourceTextEvent&,
                          const TIdentifierEvent&);

inline void CheckScanner(std::string_view text, TScanner scan) {
    const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    TVocabulary vocabulary;
    for (int mask = 0; mask < 16; ++mask) {
        const TSourceTextOptions options{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0,
                                         (mask & 8) != 0};
        std::int32_t lastLine = 1;
        scan(
            text, options,
            [&](TSourceTextKind kind, std::int32_t line, std::string_view found) {
                if (line < lastLine || line > lines || found.empty()) std::abort();
                if (kind == stComment ? !options.CheckComments : !options.CheckStrings)
                    std::abort();
                lastLine = line;
            },
            [&](std::string_view identifier) {
                if (identifier.empty() || identifier.data() < text.data() ||
                    identifier.data() + identifier.size() > text.data() + text.size())
                    std::abort();
                vocabulary.AddIdentifier(identifier);
            });
    }
}

} // namespace orvane
