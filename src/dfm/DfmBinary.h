// Reader for binary form streams ("TPF0", bare or behind the 16-bit resource header): builds
// the same object tree the text parser builds for the same form, with line 0 everywhere.
#pragma once

#include "dfm/DfmParser.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

// A binary form stream that cannot be read; what() reads "offset <Offset>: <text>", the
// offset counting bytes from the start of the file.
class EDfmBinaryError : public std::runtime_error {
public:
    EDfmBinaryError(size_t offset, const std::string& text);
    size_t Offset;
};

// Converts bytes in the named code page ("UTF-8" for UTF-8 strings) to valid UTF-8.
using TDfmTextDecoder =
    std::function<std::string(std::string_view bytes, const std::string& codepage)>;

// Reads a whole binary form file. Short and long strings are in the form's ANSI code page
// (codepage); decode turns them, and UTF-8 strings, into valid UTF-8. Values appear as the
// text form writes them: integers in decimal, floating-point numbers with 18 decimals (with
// the suffix s, c or d for single, currency and date), sets as "[a,b]", binary data as
// "{binary}"; lists keep their strings, collections become items. Throws EDfmBinaryError.
std::unique_ptr<TDfmObject> ReadBinaryDfm(std::string_view bytes, const std::string& codepage,
                                          TDfmTextDecoder decode);

// The bytes of the short and long strings of a binary form stream that are not ASCII, one
// string per line: the text in the form's ANSI code page, to tell that code page by. Throws
// EDfmBinaryError.
std::string ReadBinaryDfmAnsiBytes(std::string_view bytes);

// The class name of the first top-level object of a binary form stream, read from its
// header alone. Throws EDfmBinaryError.
std::string ReadBinaryDfmRootClass(std::string_view bytes);

} // namespace orvane
