// Feeds arbitrary bytes to the binary form reader and its header reader (behind "TPF0" most
// of the time, so the fuzzer spends its effort on the stream) and the TabOrder analysis of
// what it reads.
#include "base/Encoding.h"
#include "checks/forms/TabOrder.h"
#include "dfm/DfmBinary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!IsBinaryDfm(bytes)) bytes.insert(0, "TPF0");
    try {
        ReadBinaryDfmRootClass(bytes);
    } catch (const EDfmBinaryError& e) {
        if (e.Offset > bytes.size()) std::abort();
    }
    std::unique_ptr<TDfmObject> root;
    try {
        root = ReadBinaryDfm(bytes, "cp1250", &ConvertToUtf8);
    } catch (const EDfmBinaryError& e) {
        if (e.Offset > bytes.size()) std::abort();
        return 0;
    }
    TFindingList findings;
    CheckTabOrder(*root, "form.dfm", TTabOrderOptions{}, findings);
    for (int i = 0; i < findings.Count(); ++i)
        if (findings[i].Line != 0) std::abort();
    return 0;
}
