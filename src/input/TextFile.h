// Reading source and form files as UTF-8 text.
#pragma once

#include "base/EncodingDetect.h"

#include <string>

namespace orvane {

// Reads a whole file as UTF-8 text. A binary form file gives an empty text and IsBinary;
// a UTF-8 byte order mark is dropped; text that is not valid UTF-8 is converted from the code
// page detected in it when detectEncoding is set and detection is sure, else from
// fallbackCodepage (unchanged when the code page is unknown); codepageUsed, when given,
// receives the code page converted from (empty for UTF-8). Throws std::runtime_error with
// the system's message when the file cannot be read. score, when given, judges the decodings
// of the detected code page and its related ones. run, when given, chooses the code page
// with what the run's other files were read as (TRunCodepages).
// The same for bytes already read.
std::string DecodeText(std::string bytes, bool& isBinary, const std::string& fallbackCodepage,
                       bool detectEncoding = false, std::string* codepageUsed = nullptr,
                       const TDecodingScore& score = {}, TRunCodepages* run = nullptr);

std::string ReadTextFile(const std::string& fileName, bool& isBinary,
                         const std::string& fallbackCodepage, bool detectEncoding = false,
                         std::string* codepageUsed = nullptr, const TDecodingScore& score = {},
                         TRunCodepages* run = nullptr);

} // namespace orvane
