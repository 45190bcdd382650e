// Choice of the code page of a text file that is not UTF-8: the code page a detector finds
// in the bytes when it is sure and the code page is one we can convert, else the fallback.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The code page of bytes (not valid UTF-8) as the detector names it in iconv's spelling,
// e.g. "cp1251", "iso-8859-2" or "shift_jis"; empty when it is unsure or finds a code page
// that is not a single-byte Windows or ISO code page or a CJK code page iconv converts.
std::string DetectCodepage(std::string_view bytes);

// The code page to read bytes (not valid UTF-8) with: the detected one when detect is set
// and detection succeeds, else fallback.
std::string ChooseCodepage(std::string_view bytes, const std::string& fallback, bool detect);

} // namespace orvane
