// Reading source and form files as UTF-8 text.
#include "input/TextFile.h"

#include "base/Encoding.h"
#include "base/EncodingDetect.h"
#include "base/FileIO.h"
#include "base/Utf8.h"
#include "dfm/DfmParser.h"

namespace orvane {

// Turns a file's bytes into UTF-8 text. ReadTextFile loads them and DecodeText rules out one case
// after another: a binary form, then text that is already UTF-8, so that only the remaining bytes
// are converted from a code page.
std::string ReadTextFile(const std::string& fileName, bool& isBinary,
                         const std::string& fallbackCodepage, bool detectEncoding,
                         std::string* codepageUsed, const TDecodingScore& score,
                         TRunCodepages* run) {
    // Reset before the read as well, since a throw from ReadFileBytes never reaches the resets in
    // DecodeText.
    isBinary = false;
    if (codepageUsed) codepageUsed->clear();
    return DecodeText(ReadFileBytes(fileName), isBinary, fallbackCodepage, detectEncoding,
                      codepageUsed, score, run);
}

std::string DecodeText(std::string bytes, bool& isBinary, const std::string& fallbackCodepage,
                       bool detectEncoding, std::string* codepageUsed, const TDecodingScore& score,
                       TRunCodepages* run) {
    isBinary = false;
    if (codepageUsed) codepageUsed->clear();
    if (IsBinaryDfm(bytes)) {
        isBinary = true;
        return {};
    }
    // Dropped before the emptiness test: a file of just these three bytes gives an empty text and
    // no code page is chosen.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    if (bytes.empty() || IsValidUtf8(bytes)) return bytes;
    const std::string codepage =
        run ? run->Choose(bytes, fallbackCodepage, detectEncoding, score)
            : ChooseCodepage(bytes, fallbackCodepage, detectEncoding, score);
    if (codepageUsed) *codepageUsed = codepage;
    return ConvertToUtf8(bytes, codepage);
}

} // namespace orvane
