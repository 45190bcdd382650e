// Feeds arbitrary bytes to the source scanner under every option combination and to the
// blanking helper, checking that reports stay inside the text's line range.
#include "checks/SourceText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (int mask = 0; mask < 8; ++mask) {
        const TSourceTextOptions options{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
        std::int32_t lastLine = 1;
        ExtractSourceTexts(
            text, options, [&](TSourceTextKind kind, std::int32_t line, std::string_view found) {
                // Reports come in source order, within the text, never blank.
                if (line < lastLine || line > lines || found.empty()) std::abort();
                if (kind == stComment ? !options.CheckComments : !options.CheckStrings)
                    std::abort();
                lastLine = line;
            });
    }
    // Every match is at least two bytes long and becomes one space.
    if (BlankFormatAndEscapes(text).size() > size) std::abort();
    return 0;
}
