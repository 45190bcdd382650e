// Extraction of the prose of C/C++ sources for the spelling check: a one-pass byte scanner
// that reports comment lines and string literals with their line numbers, plus the helpers
// that suppress commented-out code and blank printf specifiers and escapes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

struct TSourceTextOptions {
    bool CheckComments = true;
    bool CheckStrings = true;
    bool SkipCodeLikeComments = true;
    // With SkipCodeLikeComments: blank the code inside every comment line and report the
    // prose around it, instead of skipping lines that look like code.
    bool CodeAware = false;
};

// The fixed underlying type lets other units forward-declare the enumeration.
enum TSourceTextKind : int { stComment = 0, stStringLiteral = 1 };

using TSourceTextEvent =
    std::function<void(TSourceTextKind Kind, std::int32_t Line, std::string_view Text)>;

// Reports every comment line and every string literal of Text, in source order, with the
// 1-based line on which it starts. Accepts any bytes; unterminated comments and literals end
// at the end of their line (block comments: of the text). Literals on preprocessor lines are
// never reported; texts that are blank after trimming are dropped. CodeAware also drops the
// literals of inline assembly and a comment of one word after code (a name).
// OnIdentifier, when given, receives every identifier of the code outside comments, string
// and character literals.
using TIdentifierEvent = std::function<void(std::string_view Identifier)>;
void ExtractSourceTexts(std::string_view Text, const TSourceTextOptions& Options,
                        const TSourceTextEvent& Callback,
                        const TIdentifierEvent& OnIdentifier = nullptr);

// A scanner of one source language with the parameters of ExtractSourceTexts (that of C and
// C++, or ExtractPascalTexts).
using TSourceExtractor = void (*)(std::string_view Text, const TSourceTextOptions& Options,
                                  const TSourceTextEvent& Callback,
                                  const TIdentifierEvent& OnIdentifier);

// True when one comment line looks like commented-out code (ends in ";", "{" or "}", or holds
// an operator or directive that prose does not).
bool IsCodeLikeComment(std::string_view Text);

// True for a file's text that is no text: a NUL in its first 64 KiB, or control characters
// (other than blanks and line and page breaks) making a twentieth of it, or a fiftieth with
// bytes that are no UTF-8 making half. Data under a source name, such as a compiled-in table.
bool IsNotText(std::string_view Text);

// Replaces every printf conversion specifier, then every backslash escape, by one space, so
// that the words next to them can be judged. KnownEscapesOnly: only the escapes of C and C++
// go whole; before any other character only the backslash goes.
std::string BlankFormatAndEscapes(std::string_view Text, bool KnownEscapesOnly = false);

} // namespace orvane
