// Feeds arbitrary bytes to the Pascal scanner under every option combination (with the
// identifier harvest into a vocabulary) and to the blanking of Delphi format specifiers,
// checking that reports stay inside the text's line range and identifiers inside the text.
#include "checks/spelling/PascalText.h"
#include "checks/spelling/Vocabulary.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    TVocabulary vocabulary;
    for (int mask = 0; mask < 16; ++mask) {
        const TSourceTextOptions options{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0,
                                         (mask & 8) != 0};
        std::int32_t lastLine = 1;
        ExtractPascalTexts(
            text, options,
            [&](TSourceTextKind kind, std::int32_t line, std::string_view found) {
                // Reports come in source order, within the text, never blank.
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
    // Every specifier is at least two bytes long and becomes one space.
    if (BlankPascalFormat(text).size() > size) std::abort();
    return 0;
}
