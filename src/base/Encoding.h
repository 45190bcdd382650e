// Code-page conversion through the system's iconv (on Windows its own converter, in
// WindowsCodePages): the one converter of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// What a conversion writes for input it cannot convert, and how far it steps over it.
struct TBadInput {
    std::string_view Replacement; // written once per unconvertible character
    bool SkipUtf8Tail = false;    // also step over the continuation bytes after the bad byte
};

// text converted from the code set named from to the one named to (iconv's names, to may
// carry "//TRANSLIT"); nothing when iconv knows neither name pair. Conversion always moves
// forward: each byte that cannot be converted, or that starts a sequence cut off by the end
// of the text, is written as bad.Replacement and skipped.
std::optional<std::string> ConvertCodeSet(std::string_view text, const std::string& from,
                                          const std::string& to, const TBadInput& bad);

// Whether the converter knows the code set name (as a source for UTF-8).
bool CodeSetKnown(const std::string& name);

// Text in the code page named codepage (as iconv knows it) converted to UTF-8; a byte that
// cannot be converted becomes U+FFFD, and the result is always valid UTF-8. An unknown or
// empty code page leaves the bytes unchanged.
std::string ConvertToUtf8(std::string_view bytes, const std::string& codepage);

} // namespace orvane
