// Feeds arbitrary bytes to the Pascal scanner under every option combination (with the
// identifier harvest into a vocabulary) and to the blanking of Delphi format specifiers.
#include "ScannerInvariants.h"
#include "checks/spelling/PascalText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckScanner(text, ExtractPascalTexts);
    // Every specifier is at least two bytes long and becomes one space.
    if (BlankPascalFormat(text).size() > size) std::abort();
    return 0;
}
