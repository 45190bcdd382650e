// Choice of the code page of a text file that is not UTF-8: the code page a detector finds
// in the bytes when it is sure and the code page is one we can convert, else the fallback.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The code page of bytes (not valid UTF-8) as the detector names it in iconv's spelling,
// e.g. "cp1251", "iso-8859-2" or "shift_jis"; empty when it is unsure or finds a code page
// that is not a single-byte Windows or ISO code page or a CJK code page the converter knows.
std::string DetectCodepage(std::string_view bytes);

// How plausible a decoding of a file is, given as UTF-8: the higher, the more plausible.
using TDecodingScore = std::function<int(std::string_view text)>;

// The code pages a detector confuses with codepage for the same script (the Windows, ISO
// and DOS pages of Western and Central European or of Cyrillic text), without codepage.
std::vector<std::string> RelatedCodepages(const std::string& codepage);

// The code page to read bytes (not valid UTF-8) with: the detected one when detect is set
// and detection succeeds, else fallback. With score, a related code page whose decoding
// scores higher than the detected one's is taken instead.
std::string ChooseCodepage(std::string_view bytes, const std::string& fallback, bool detect,
                           const TDecodingScore& score = {});

// The code pages the files of one run were read as. A file with too few bytes beyond ASCII
// for the detector to decide (one Cyrillic string read as Central European in a Cyrillic
// project) takes the code page that most files decided so far were read as.
class TRunCodepages {
public:
    // As ChooseCodepage; a decided choice is counted for the files to come.
    std::string Choose(std::string_view bytes, const std::string& fallback, bool detect,
                       const TDecodingScore& score = {});
    // The code page most decided files were read as; empty before the first.
    std::string Prevailing() const;
    void Clear() { FCounts.clear(); }

private:
    std::map<std::string, int> FCounts;
};

} // namespace orvane
