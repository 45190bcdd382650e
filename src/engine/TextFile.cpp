// Reading source and form files as UTF-8 text.
#include "engine/TextFile.h"

#include "base/Encoding.h"
#include "base/FileIO.h"
#include "base/Utf8.h"
#include "dfm/DfmParser.h"

namespace orvane {

// Turns a file's raw bytes into text by testing in order for a binary form, a byte order mark and
// invalid UTF-8.
std::string ReadTextFile(const std::string& fileName, bool& isBinary,
                         const std::string& fallbackCodepage) {
    isBinary = false;
    std::string bytes = ReadFileBytes(fileName);
    if (IsBinaryDfm(bytes)) {
        isBinary = true;
        return {};
    }
    // Three bytes go, so a file holding just the mark yields empty text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    if (!bytes.empty() && !IsValidUtf8(bytes)) return ConvertToUtf8(bytes, fallbackCodepage);
    return bytes;
}

} // namespace orvane
