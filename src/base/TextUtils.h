// Small text helpers shared by the core: ASCII-only case folding, trimming and
// comma-separated lists. All text is UTF-8; nothing here interprets non-ASCII bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
// A-Z and a-z; a byte of a multi-byte character (negative as char) or any other code point is
// none.
constexpr bool IsAsciiLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsAsciiDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other character.
constexpr int HexDigitValue(char32_t c) {
    if (IsAsciiDigit(c)) return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}
constexpr bool IsHexDigit(char32_t c) {
    return HexDigitValue(c) >= 0;
}
// The blanks that separate the tokens of a line of text: space, tab and line ends.
constexpr bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Lowers A-Z only; every other byte is kept.
std::string AsciiLowerCase(std::string_view s);

// Equality and ordering with only the ASCII letters case-folded (onto upper case); other
// bytes compare by value, and a prefix sorts before the longer text.
bool SameTextAscii(std::string_view a, std::string_view b);
int CompareTextAscii(std::string_view a, std::string_view b);
bool StartsWithTextAscii(std::string_view s, std::string_view prefix);

// Removes bytes 0..32 (control characters and space) from both ends.
std::string_view TrimBlanks(std::string_view s);

// Reads a comma-separated list in which a double quote may enclose an item (a doubled
// quote inside stands for one quote). Items are kept as written; empty items are dropped.
std::vector<std::string> SplitCommaText(std::string_view s);

// Returns s without any occurrence of c.
std::string RemoveChar(std::string_view s, char c);

} // namespace orvane
