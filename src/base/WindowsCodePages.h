// Code-page conversion on Windows, through MultiByteToWideChar and WideCharToMultiByte: the
// converter behind ConvertCodeSet there (iconv is the one on other systems). It knows the names
// iconv gives the code pages the program meets: Windows and DOS pages ("cp1250", "windows-1252",
// "cp866"), ISO 8859 ("iso-8859-2", "ISO8859-2"), KOI8, the East Asian pages ("shift_jis",
// "euc-kr", "gb18030", "big5", ...) and UTF-8.
#pragma once

#include "base/Encoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The Windows code page number for an iconv-style name (case, '-' and '_' do not matter);
// 0 when the name is unknown or the system lacks the code page.
unsigned WindowsCodePage(std::string_view name);

// ConvertCodeSet's contract on Windows. A byte the source page leaves undefined (such as 0x81
// in cp1252, which Windows would pass on as a control character) counts as unconvertible, as
// it does for iconv; "//TRANSLIT" on the target allows the system's best-fit letters.
std::optional<std::string> WindowsConvertCodeSet(std::string_view text, const std::string& from,
                                                 const std::string& to, const TBadInput& bad);

} // namespace orvane
