// Reading source and form files as UTF-8 text.
#pragma once

#include <string>

namespace orvane {

// Reads a whole file as UTF-8 text. A binary form file gives an empty text and IsBinary;
// a UTF-8 byte order mark is dropped; text that is not valid UTF-8 is converted from
// fallbackCodepage (unchanged when the code page is unknown). Throws std::runtime_error with
// the system's message when the file cannot be read.
std::string ReadTextFile(const std::string& fileName, bool& isBinary,
                         const std::string& fallbackCodepage);

} // namespace orvane
