// Fuzzes the UTF-8 test and the code page conversion of the text reader.
#include "base/Encoding.h"
#include "base/Utf8.h"
#include "engine/ProjectCheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const codepages[] = {"cp1250", "cp1252", "UTF-8",           "ISO-2022-JP",
                                            "GBK",    "UTF-16", "no-such-codepage"};
    const std::string codepage = codepages[data[0] % std::size(codepages)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const bool valid = orvane::IsValidUtf8(bytes);
    const std::string converted = orvane::ConvertToUtf8(bytes, codepage);
    if (codepage == "no-such-codepage") {
        if (converted != bytes) std::abort();
        return 0;
    }
    // Every known code page yields valid UTF-8, whatever the input.
    if (!orvane::IsValidUtf8(converted)) std::abort();
    // The system's own UTF-8 decoder agrees with the UTF-8 test.
    if (codepage == "UTF-8" && valid != (converted == bytes)) std::abort();
    return 0;
}
