// Feeds arbitrary bytes to the source scanner under every option combination (with the
// identifier harvest into a vocabulary), to the blanking helpers and to the code masking,
// checking that reports stay inside the text's line range and offsets stay in place.
#include "checks/spelling/Fragments.h"
#include "checks/spelling/ProseMask.h"
#include "checks/spelling/SourceText.h"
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
        ExtractSourceTexts(
            text, options,
            [&](TSourceTextKind kind, std::int32_t line, std::string_view found) {
                // Reports come in source order, within the text, never blank.
                if (line < lastLine || line > lines || found.empty()) std::abort();
                if (kind == stComment ? !options.CheckComments : !options.CheckStrings)
                    std::abort();
                lastLine = line;
            },
            [&](std::string_view identifier) {
                // Identifiers are whole pieces of the text, never empty.
                if (identifier.empty() || identifier.data() < text.data() ||
                    identifier.data() + identifier.size() > text.data() + text.size())
                    std::abort();
                vocabulary.AddIdentifier(identifier);
            });
    }
    // Masking and blanking keep every offset where it was.
    if (MaskCodeInComment(text).size() != size) std::abort();
    std::string fragments(text);
    BlankFragments(fragments);
    if (fragments.size() != size) std::abort();
    // Every match is at least two bytes long and becomes one space.
    if (BlankFormatAndEscapes(text).size() > size) std::abort();
    // With only the escapes of C and C++ blanked, a lone backslash is one byte for one space.
    if (BlankFormatAndEscapes(text, true).size() > size) std::abort();
    IsKeyLiteral(text);
    IsAssemblyTemplate(text);
    return 0;
}
