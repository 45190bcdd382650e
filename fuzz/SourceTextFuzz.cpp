// Feeds arbitrary bytes to the source scanner under every option combination (with the
// identifier harvest into a vocabulary), to the blanking helpers and to the code masking,
// checking that reports stay inside the text's line range and offsets stay in place.
#include "ScannerInvariants.h"
#include "checks/spelling/Fragments.h"
#include "checks/spelling/ProseMask.h"
#include "checks/spelling/SourceText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckScanner(text, ExtractSourceTexts);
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
