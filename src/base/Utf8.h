// UTF-8 stepping and validation: the one place that decodes UTF-8 byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// U+FFFD, the mark put in place of bytes that cannot be read as text.
inline constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";

// The code point DecodeUtf8At gives for a byte that does not start a valid sequence.
inline constexpr std::int32_t kInvalidUtf8 = -1;

constexpr bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Decodes the code point at text[pos] and sets length to its byte count; a byte that does not
// start a valid sequence gives kInvalidUtf8 with length 1, so every step moves forward.
std::int32_t DecodeUtf8At(std::string_view text, size_t pos, size_t& length);

// Strict UTF-8: no lone continuation bytes, no F5..FF, no overlong forms, no surrogates.
bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 bytes of code point (U+0000..U+10FFFF; anything else appends U+FFFD).
void AppendUtf8(std::string& text, std::int32_t codePoint);

// Every byte that does not start a valid UTF-8 sequence becomes U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

} // namespace orvane
